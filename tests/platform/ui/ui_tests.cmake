trelmo_add_test(platform_ui_tests
    SOURCES
        platform/ui/NavigatorTest.cpp
        platform/ui/PictureTest.cpp
        platform/ui/PopupLayerTest.cpp
        platform/ui/ScrollIndicatorTest.cpp
        platform/ui/StyleManagerTest.cpp
        platform/ui/TextFitTest.cpp
    LIBS platform_ui)
