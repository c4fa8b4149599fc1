# The home, menu, about and configuration screens, with their lists and the
# home tile service.
set(TRELMO_DEFAULT_HELP_DOCUMENT "https://aide.trelmo.example/aide/TrelmoMobilite.pdf"
    CACHE STRING "Address of the help document opened from the menu")

add_library(trelmo_screens STATIC
    frontal/CarouselEntry.h
    frontal/CarouselService.cpp
    views/models/CarouselModel.cpp
    views/models/MenuModel.cpp
    views/renderers/CarouselItemRenderer.cpp
    views/renderers/MenuItemRenderer.cpp
    views/lists/TileGrid.cpp
    views/lists/MenuList.cpp
)
target_include_directories(trelmo_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_screens PUBLIC
    platform_ui trelmo_records trelmo_build_config trelmo_xml
    platform_net Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Xml)

# The screens stand on the session, which comes with the kit and the device
# services (src/app.cmake, included after this file).
if(TARGET trelmo_kit AND TARGET trelmo_device AND TARGET trelmo_records
   AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/frontal/model/AMFProxy.h
   AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/services/utilities/GPSManager.h)
    target_sources(trelmo_screens PRIVATE
        views/AboutPanelView.cpp
        views/AccueilView.cpp
        views/ConfigurationView.cpp
        views/MenuView.cpp
        views/ScreenTargets.cpp
    )
    target_link_libraries(trelmo_screens PUBLIC trelmo_session)
    target_compile_definitions(trelmo_screens PRIVATE
        TRELMO_DEFAULT_HELP_DOCUMENT="${TRELMO_DEFAULT_HELP_DOCUMENT}")
endif()
