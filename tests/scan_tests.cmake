# Tests of the scan view model and component, the scan and missions screens.
if(TARGET trelmo_scan)
    trelmo_add_test(scan_tests
        SOURCES
            ViewModel/ScanColisViewModelTest.cpp
            views/components/ScanColisTest.cpp
        LIBS trelmo_scan Qt6::Widgets)
endif()
