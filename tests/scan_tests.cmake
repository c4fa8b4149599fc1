# Tests of the scan view model and component, the scan and missions screens.
if(TARGET trelmo_scan)
    trelmo_add_test(scan_tests
        SOURCES
            ViewModel/ScanColisViewModelTest.cpp
            views/components/ScanColisTest.cpp
        LIBS trelmo_scan Qt6::Widgets)
endif()

if(TARGET trelmo_scan AND TARGET trelmo_screens AND TARGET test_gateway)
    trelmo_add_test(scan_screens_tests
        SOURCES
            views/ScanColisViewTest.cpp
            views/MissionsViewTest.cpp
        LIBS trelmo_scan trelmo_screens test_gateway platform_credentials Qt6::Positioning)
endif()

if(TARGET trelmo_scan)
    add_executable(scan_draft_crash_child ViewModel/ScanDraftCrashChild.cpp)
    target_include_directories(scan_draft_crash_child PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(scan_draft_crash_child PRIVATE trelmo_scan Qt6::Test)

    trelmo_add_test(scan_crash_tests
        SOURCES
            ViewModel/ScanDraftCrashTest.cpp
        LIBS trelmo_scan Qt6::Widgets)
    add_dependencies(scan_crash_tests scan_draft_crash_child)
    target_compile_definitions(scan_crash_tests PRIVATE
        SCAN_DRAFT_CRASH_CHILD="$<TARGET_FILE:scan_draft_crash_child>")
endif()

if(TARGET trelmo_app AND TARGET trelmo_scan)
    trelmo_add_test(scan_road_tests
        SOURCES
            devserver/ScanRoadTest.cpp
        LIBS trelmo_app trelmo_devserver_company)
endif()
