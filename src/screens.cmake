# The home, menu, about and configuration screens, with their lists and the
# home tile service.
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
    platform_ui trelmo_records trelmo_build_config
    Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Xml)
