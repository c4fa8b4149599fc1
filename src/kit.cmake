# What every screen shares: message boxes, the managed popup slot with the
# wait indicator and the action popup, the busy animations, pictures, theme
# colours, fixed texts and the shared widgets and skins.
add_library(trelmo_kit STATIC
    TrelmoLoading.cpp
    TrelmoLoading.h
    components/MessageBox.cpp
    components/MessageBox.h
    events/MessageBoxEvent.h
    frontal/TrelmoTextInput.cpp
    frontal/TrelmoTextInput.h
    frontal/WaitDialog.cpp
    frontal/WaitDialog.h
    lib/CustomTextInput.cpp
    lib/CustomTextInput.h
    resources/trelmo.qrc
    services/utilities/ImageManager.cpp
    services/utilities/ImageManager.h
    services/utilities/MessageManager.cpp
    services/utilities/MessageManager.h
    services/utilities/Ressources.cpp
    services/utilities/Ressources.h
    services/utilities/RessourcesArtwork.cpp
    services/utilities/RessourcesArtwork.h
    services/utilities/RessourcesCSS.cpp
    services/utilities/RessourcesCSS.h
    services/utilities/TrelmoLoading.cpp
    services/utilities/TrelmoLoading.h
    services/utilities/TrelmoLocalisation.h
    services/utilities/ZunoPopupManager.cpp
    services/utilities/ZunoPopupManager.h
    views/components/GenericTitle.cpp
    views/components/GenericTitle.h
    views/components/TraitementEntry.h
    views/components/TraitementList.cpp
    views/components/TraitementList.h
    views/components/TraitementListModel.cpp
    views/components/TraitementListModel.h
    views/components/TrelmoRadioButton.cpp
    views/components/TrelmoRadioButton.h
    views/components/skins/ButtonPanelPainter.cpp
    views/components/skins/ButtonPanelPainter.h
    views/components/skins/TrelmoButtonSkin.cpp
    views/components/skins/TrelmoButtonSkin.h
    views/components/skins/TrelmoRadioButtonSkin.cpp
    views/components/skins/TrelmoRadioButtonSkin.h
    views/lists/ListPull.cpp
    views/lists/ListPull.h
    views/renderers/TraitementListItemRenderer.cpp
    views/renderers/TraitementListItemRenderer.h
)
target_include_directories(trelmo_kit PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_kit PUBLIC platform_ui trelmo_records trelmo_build_config Qt6::Widgets)
