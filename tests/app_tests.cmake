# Tests of the application layer: context, login screen, scanning settings.
trelmo_add_test(app_model_tests
    SOURCES
        TrelmoMobiliteContextMenuTest.cpp
        model/FlashageConfigurationTest.cpp
        TrelmoMobiliteContextTestMain.cpp
    LIBS trelmo_app)
