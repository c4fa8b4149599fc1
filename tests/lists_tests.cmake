# Tests of the tracking lists: cells and column format, row renderer, rows'
# model and delegate, list cache and list screen.
set(_lists_test_sources
    plenor/suivi/ZunoSuiviLabelTest.cpp
    views/models/SuiviModelTest.cpp
    views/renderers/SuiviItemRendererTest.cpp
)
set(_lists_test_libs trelmo_lists_rows)
if(TARGET trelmo_lists AND TARGET test_gateway)
    list(APPEND _lists_test_sources
        frontal/SuiviBufferTest.cpp
        views/SuiviViewTest.cpp
    )
    list(APPEND _lists_test_libs trelmo_lists test_gateway platform_credentials Qt6::Positioning)
    if(TARGET trelmo_screens)
        list(APPEND _lists_test_libs trelmo_screens)
    endif()
    if(TARGET trelmo_devserver_company)
        list(APPEND _lists_test_sources views/SuiviViewScreenshotTest.cpp devserver/SampleListsTest.cpp)
        list(APPEND _lists_test_libs trelmo_devserver_company)
    endif()
endif()
trelmo_add_test(lists_tests SOURCES ${_lists_test_sources} LIBS ${_lists_test_libs})

# The lists on the development server, from the home tiles and the menu.
if(TARGET trelmo_app AND TARGET trelmo_devserver_company AND TARGET trelmo_lists)
    trelmo_add_test(lists_road_tests
        SOURCES
            devserver/ListsRoadTest.cpp
            devserver/SamplePromisesRoadTest.cpp
        LIBS trelmo_app trelmo_lists trelmo_devserver_company)
endif()
