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
