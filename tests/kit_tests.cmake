trelmo_add_test(kit_tests
    SOURCES
        TrelmoLoadingTest.cpp
        components/MessageBoxTest.cpp
        frontal/TrelmoTextInputTest.cpp
        frontal/WaitDialogTest.cpp
        services/utilities/ImageManagerTest.cpp
        services/utilities/MessageManagerTest.cpp
        services/utilities/RessourcesCSSTest.cpp
        services/utilities/RessourcesTest.cpp
        services/utilities/ScreenFixture.h
        services/utilities/TrelmoLoadingTest.cpp
        services/utilities/ZunoPopupManagerTest.cpp
        views/components/GenericTitleTest.cpp
        views/components/TraitementListTest.cpp
        views/components/TrelmoRadioButtonTest.cpp
        views/components/skins/TrelmoButtonSkinTest.cpp
        views/renderers/TraitementListItemRendererTest.cpp
    LIBS trelmo_kit)

# Pictures of screens, for people to look at; the application's style is
# set for the whole executable, so it runs on its own.
trelmo_add_test(kit_screenshot_tests
    SOURCES
        views/components/KitScreenshotTest.cpp
    LIBS trelmo_kit)
