# Tests of the list screen's search, reload, list menu, ordering and returns.
if(TARGET trelmo_lists AND TARGET trelmo_list_tools AND TARGET test_gateway)
    set(_listscreen_libs trelmo_lists trelmo_list_tools test_gateway platform_credentials Qt6::Positioning)
    if(TARGET trelmo_screens)
        list(APPEND _listscreen_libs trelmo_screens)
    endif()
    set(_listscreen_sources views/SuiviViewToolsTest.cpp views/models/SuiviFilterModelTest.cpp)
    # The sample company's requests, restriction and picker.
    if(TARGET trelmo_devserver_company)
        list(APPEND _listscreen_sources devserver/SampleListToolsTest.cpp)
        list(APPEND _listscreen_libs trelmo_devserver_company)
    endif()
    trelmo_add_test(listscreen_tests SOURCES ${_listscreen_sources} LIBS ${_listscreen_libs})
endif()

# The same on the development server, from the home tiles and the menu.
if(TARGET trelmo_app AND TARGET trelmo_devserver_company AND TARGET trelmo_lists AND TARGET trelmo_list_tools)
    trelmo_add_test(listscreen_road_tests
        SOURCES devserver/ListToolsRoadTest.cpp
        LIBS trelmo_app trelmo_lists trelmo_list_tools trelmo_devserver_company)
endif()
