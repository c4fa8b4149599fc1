# Tests of the home, menu, about and configuration screens, their lists and
# the home tile service.
set(_screens_test_sources
    frontal/CarouselServiceTest.cpp
    views/models/CarouselModelTest.cpp
    views/models/MenuModelTest.cpp
    views/renderers/MenuItemRendererTest.cpp
    views/lists/TileGridTest.cpp
)
set(_screens_test_libs trelmo_screens Qt6::Network)
if(TARGET trelmo_session AND TARGET test_gateway)
    list(APPEND _screens_test_sources
        views/AboutPanelViewTest.cpp
        views/AccueilViewTest.cpp
        views/ConfigurationViewTest.cpp
        views/MenuViewTest.cpp
    )
    list(APPEND _screens_test_libs test_gateway platform_credentials Qt6::Positioning)
endif()
trelmo_add_test(screens_tests SOURCES ${_screens_test_sources} LIBS ${_screens_test_libs})
