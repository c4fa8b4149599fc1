# Tests of the list screen's search, reload, list menu, ordering and returns.
if(TARGET trelmo_lists AND TARGET trelmo_list_tools AND TARGET test_gateway)
    set(_listscreen_libs trelmo_lists trelmo_list_tools test_gateway platform_credentials Qt6::Positioning)
    if(TARGET trelmo_screens)
        list(APPEND _listscreen_libs trelmo_screens)
    endif()
    trelmo_add_test(listscreen_tests SOURCES views/SuiviViewToolsTest.cpp LIBS ${_listscreen_libs})
endif()
