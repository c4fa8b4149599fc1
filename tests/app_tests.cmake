# Tests of the session, the login screen and the development server.
trelmo_add_test(app_model_tests
    SOURCES
        TrelmoMobiliteContextMenuTest.cpp
        model/FlashageConfigurationTest.cpp
    LIBS trelmo_session_model Qt6::Widgets)

if(TARGET trelmo_app)
    trelmo_add_test(app_context_tests
        SOURCES
            TrelmoMobiliteContextTest.cpp
            TrelmoMobiliteTest.cpp
        LIBS trelmo_app test_gateway)

    trelmo_add_test(app_back_tests
        SOURCES
            TrelmoMobiliteBackTest.cpp
        LIBS trelmo_app test_gateway platform_credentials Qt6::Positioning)

    trelmo_add_test(app_login_tests
        SOURCES
            views/LoginViewTest.cpp
        LIBS trelmo_app test_gateway)

    trelmo_add_test(devserver_road_tests
        SOURCES
            devserver/DevServerTest.cpp
        LIBS trelmo_app trelmo_devserver_company)
endif()

trelmo_add_test(devserver_tests
    SOURCES
        devserver/SampleCompanyTest.cpp
    LIBS trelmo_devserver_company trelmo_session_model trelmo_device Qt6::Widgets)
