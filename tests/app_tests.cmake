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

# The app as it ships, its later libraries loaded on demand: this program is
# built like the executable and beside it, where those libraries are.
if(TARGET TrelmoMobilite AND TARGET trelmo_devserver_company)
    trelmo_add_test(app_on_demand_tests
        SOURCES OnDemandAppTest.cpp
        LIBS trelmo_app trelmo_devserver_company)
    target_include_directories(app_on_demand_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/devserver)
    target_compile_definitions(app_on_demand_tests PRIVATE TRELMO_APP_EXECUTABLE="$<TARGET_FILE:TrelmoMobilite>")
    set_target_properties(app_on_demand_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:TrelmoMobilite>)
    on_demand_executable(app_on_demand_tests)
    add_dependencies(app_on_demand_tests TrelmoMobilite)
endif()

# The same, with its libraries not beside it: this program stays where the
# tests are. The network library alone is put beside it, so that the road
# can log in (platform_net_missing_tests goes without it).
if(TARGET TrelmoMobilite AND TARGET trelmo_devserver_company)
    trelmo_add_test(app_on_demand_missing_tests
        SOURCES OnDemandMissingTest.cpp
        LIBS trelmo_app trelmo_devserver_company)
    target_include_directories(app_on_demand_missing_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/devserver)
    on_demand_executable(app_on_demand_missing_tests)
    add_custom_command(TARGET app_on_demand_missing_tests POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:platform_network_module>
                $<TARGET_FILE_DIR:app_on_demand_missing_tests>)
endif()
