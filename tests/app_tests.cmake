# Tests of the session and the login screen.
trelmo_add_test(app_model_tests
    SOURCES
        TrelmoMobiliteContextMenuTest.cpp
        model/FlashageConfigurationTest.cpp
        TrelmoMobiliteContextTestMain.cpp
    LIBS trelmo_session_model Qt6::Widgets)
