# Our stand-in for the mobile runtime's screens: the window, the view
# navigator with its action bar, the popup layer, pictures and stylesheets.
# It knows nothing of the application.
add_library(platform_ui STATIC
    platform/ui/ActionBar.cpp
    platform/ui/ActionBar.h
    platform/ui/Contrast.cpp
    platform/ui/Contrast.h
    platform/ui/FirstFrame.cpp
    platform/ui/FirstFrame.h
    platform/ui/FirstFrameReport.cpp
    platform/ui/FirstFrameReport.h
    platform/ui/FittedText.cpp
    platform/ui/FittedText.h
    platform/ui/KeyDownEvent.h
    platform/ui/MobileWindow.cpp
    platform/ui/MobileWindow.h
    platform/ui/Navigator.cpp
    platform/ui/Navigator.h
    platform/ui/Picture.cpp
    platform/ui/Picture.h
    platform/ui/PopupLayer.cpp
    platform/ui/PopupLayer.h
    platform/ui/QtTranslations.cpp
    platform/ui/QtTranslations.h
    platform/ui/ScreenDensity.cpp
    platform/ui/ScreenDensity.h
    platform/ui/ScrollIndicator.cpp
    platform/ui/ScrollIndicator.h
    platform/ui/StyleDeclaration.cpp
    platform/ui/StyleDeclaration.h
    platform/ui/StyleManager.cpp
    platform/ui/StyleManager.h
    platform/ui/TextSize.h
    platform/ui/TouchScroll.cpp
    platform/ui/TouchScroll.h
    platform/ui/View.cpp
    platform/ui/View.h
    platform/ui/ViewMenu.cpp
    platform/ui/ViewMenu.h
)
target_include_directories(platform_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(platform_ui PUBLIC Qt6::Widgets)
