# Record forms: picture and signature fields, their popups, the signature
# pad, and the joining of their pictures at validation.
find_package(Qt6 6.4 REQUIRED COMPONENTS Multimedia MultimediaWidgets)

target_sources(trelmo_forms PRIVATE
    events/PictureEvent.h
    events/SignatureEvent.h
    lib/ExternalComponents/SignatureCapture.cpp
    plenor/fiche/CameraPictureSource.cpp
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
target_link_libraries(trelmo_forms PUBLIC Qt6::Multimedia Qt6::MultimediaWidgets)
