trelmo_add_test(platform_ui_tests
    SOURCES
        platform/ui/NavigatorTest.cpp
        platform/ui/PictureTest.cpp
        platform/ui/PopupLayerTest.cpp
        platform/ui/ScrollIndicatorTest.cpp
        platform/ui/StyleManagerTest.cpp
        platform/ui/TextFitTest.cpp
    LIBS platform_ui)

# The first frame happens once a process: a program of its own.
trelmo_add_test(platform_first_frame_tests
    SOURCES platform/ui/FirstFrameTest.cpp
    LIBS platform_ui)
