# Tests of the mission and parcel records and of the mission pool.
if(TARGET trelmo_missions)
    trelmo_add_test(missions_model_tests
        SOURCES
            model/ColisTest.cpp
            model/MissionTest.cpp
            model/MissionPoolManagerTest.cpp
        LIBS trelmo_missions Qt6::Widgets)
endif()

if(TARGET trelmo_app)
    trelmo_add_test(missions_session_tests
        SOURCES
            model/MissionPoolLoginTest.cpp
        LIBS trelmo_app)
endif()

if(TARGET trelmo_missions)
    add_executable(mission_pool_crash_child model/MissionPoolCrashChild.cpp)
    target_include_directories(mission_pool_crash_child PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(mission_pool_crash_child PRIVATE trelmo_missions)

    trelmo_add_test(missions_crash_tests
        SOURCES
            model/MissionPoolCrashTest.cpp
        LIBS trelmo_missions Qt6::Widgets)
    add_dependencies(missions_crash_tests mission_pool_crash_child)
    target_compile_definitions(missions_crash_tests PRIVATE
        MISSION_POOL_CRASH_CHILD="$<TARGET_FILE:mission_pool_crash_child>")
endif()

trelmo_add_test(missions_devserver_tests
    SOURCES
        devserver/SampleMissionsTest.cpp
    LIBS trelmo_devserver_company Qt6::Widgets)

if(TARGET trelmo_app)
    trelmo_add_test(missions_road_tests
        SOURCES
            devserver/MissionRoadTest.cpp
        LIBS trelmo_app trelmo_devserver_company)
endif()

if(TARGET trelmo_lists AND TARGET trelmo_screens AND TARGET test_gateway)
    trelmo_add_test(missions_lists_tests
        SOURCES
            views/SuiviViewMissionsTest.cpp
        LIBS trelmo_lists trelmo_screens test_gateway platform_credentials Qt6::Positioning)
endif()
