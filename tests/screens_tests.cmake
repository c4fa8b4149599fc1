# Tests of the home, menu, about and configuration screens, their lists and
# the home tile service.
trelmo_add_test(screens_tests
    SOURCES
        views/ScreensTestMain.cpp
        frontal/CarouselServiceTest.cpp
        views/models/CarouselModelTest.cpp
        views/models/MenuModelTest.cpp
        views/renderers/MenuItemRendererTest.cpp
        views/lists/TileGridTest.cpp
    LIBS trelmo_screens Qt6::Network)
