# Record forms: picture and signature fields, their popups, the signature
# pad, and the joining of their pictures at validation.

target_sources(trelmo_forms PRIVATE
    events/PictureEvent.h
    events/SignatureEvent.h
    lib/ExternalComponents/SignatureCapture.cpp
    plenor/fiche/PictureJpeg.cpp
    plenor/fiche/PictureSource.cpp
    plenor/fiche/ZunoPictureButton.cpp
    plenor/fiche/ZunoPictureOptions.cpp
    plenor/fiche/ZunoSignatureButton.cpp
    plenor/fiche/skins/ZunoPictureButtonSkin.cpp
    views/FichePictureJoin.cpp
    views/FicheViewPictures.cpp
    views/PictureView.cpp
    views/SignatureView.cpp
    views/models/PictureListModel.cpp
    views/renderers/ListPictureRenderer.cpp
)
target_link_libraries(trelmo_forms PUBLIC platform_modules)

# The camera comes with Qt Multimedia: the app loads it from a library of its
# own when the first picture field asks for a source.
find_package(Qt6 6.4 REQUIRED COMPONENTS Multimedia MultimediaWidgets)
add_library(trelmo_camera STATIC
    plenor/fiche/CameraModule.h
    plenor/fiche/CameraModuleEntry.cpp
    plenor/fiche/CameraPictureSource.cpp
)
target_include_directories(trelmo_camera PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_camera PUBLIC trelmo_forms platform_modules Qt6::Widgets Qt6::Multimedia Qt6::MultimediaWidgets)
on_demand_module(trelmo_camera_module PIECES trelmo_camera
    LIBS Qt6::Widgets Qt6::Multimedia Qt6::MultimediaWidgets)
link_unless_on_demand(trelmo_forms trelmo_camera)
