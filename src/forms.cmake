# Record forms: the field contract, the kinds table and the field classes.
# They stand on the session, which comes with the kit, the device services
# and the proxy (src/app.cmake).
if(NOT (TARGET trelmo_kit AND TARGET trelmo_device AND TARGET trelmo_records
        AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/frontal/model/AMFProxy.h
        AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/services/utilities/GPSManager.h))
    return()
endif()

add_library(trelmo_forms STATIC
    plenor/fiche/IFicheView.h
    plenor/fiche/IZunoComponent.h
    plenor/fiche/ZunoComponentRecords.h
    plenor/fiche/IZunoPictureComponent.h
    plenor/fiche/IZunoTextBox.h
    plenor/fiche/ZunoComponentKinds.cpp
)
target_include_directories(trelmo_forms PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_forms PUBLIC
    platform_ui trelmo_records trelmo_kit trelmo_session trelmo_build_config Qt6::Core Qt6::Widgets)

# Field classes of lists, choices, colours, dates and times.

# Field classes of pictures and signatures.

# Field classes of text boxes, buttons, titles, labels and rich text.
target_sources(trelmo_forms PRIVATE
    plenor/fiche/ZunoButton.cpp
    plenor/fiche/ZunoExtendedProperties.h
    plenor/fiche/ZunoLabel.cpp
    plenor/fiche/ZunoRichTextBox.cpp
    plenor/fiche/ZunoTextBoxIOS.cpp
    plenor/fiche/ZunoTitle.cpp
    plenor/fiche/formatters/IZunoTextBoxFormatter.h
    plenor/fiche/formatters/ZunoTextBoxTextFormatter.cpp
    plenor/fiche/skins/TrelmoTextInputSkin.cpp
)

# The form screen, its layout and the form cache.
target_sources(trelmo_forms PRIVATE
    frontal/FicheBuffer.cpp
    views/FicheView.cpp
    views/FicheViewEvents.cpp
    views/FicheViewPages.cpp
    views/layout/FicheLayout.cpp
)

# The screens open the form screen by name.
if(TARGET trelmo_screens)
    target_link_libraries(trelmo_screens PUBLIC trelmo_forms)
endif()
