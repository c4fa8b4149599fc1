# Tracking lists: the list cells and the column format, the row renderer, the
# rows' model and delegate, the list cache and the list screen.
set(TRELMO_DEFAULT_MAP_SERVICE "https://maps.google.com/maps"
    CACHE STRING "Search page of the map service that list addresses open")

add_library(trelmo_lists_rows STATIC
    plenor/suivi/SuiviColumnFormat.cpp
    plenor/suivi/SuiviCell.cpp
    plenor/suivi/ZunoSuiviLabel.cpp
    plenor/suivi/ZunoSuiviImage.cpp
    views/models/SuiviRow.cpp
    views/models/SuiviModel.cpp
    views/renderers/SuiviTables.cpp
    views/renderers/SuiviItemRenderer.cpp
    views/renderers/SuiviItemDelegate.cpp
    views/lists/SuiviList.cpp
)
target_include_directories(trelmo_lists_rows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_lists_rows PUBLIC trelmo_kit trelmo_records platform_ui Qt6::Widgets)
target_compile_definitions(trelmo_lists_rows PRIVATE
    TRELMO_DEFAULT_MAP_SERVICE="${TRELMO_DEFAULT_MAP_SERVICE}")

# The screen and the cache stand on the session.
if(TARGET trelmo_session AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/views/SuiviView.cpp)
    add_library(trelmo_lists STATIC
        frontal/SuiviBuffer.cpp
        views/SuiviView.cpp
    )
    target_include_directories(trelmo_lists PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(trelmo_lists PUBLIC trelmo_lists_rows trelmo_session trelmo_device)
    if(TARGET trelmo_screens)
        target_link_libraries(trelmo_screens PUBLIC trelmo_lists)
        target_compile_definitions(trelmo_screens PRIVATE TRELMO_WITH_LISTS)
    endif()
endif()
