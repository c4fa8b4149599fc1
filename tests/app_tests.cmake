# Tests of the session and the login screen.
trelmo_add_test(app_model_tests
    SOURCES
        TrelmoMobiliteContextMenuTest.cpp
        model/FlashageConfigurationTest.cpp
        TrelmoMobiliteContextTestMain.cpp
    LIBS trelmo_session_model Qt6::Widgets)

trelmo_add_test(devserver_tests
    SOURCES
        devserver/SampleCompanyTest.cpp
        TrelmoMobiliteContextTestMain.cpp
    LIBS trelmo_devserver_company trelmo_session_model trelmo_device Qt6::Widgets)
