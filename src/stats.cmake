# The statistics dashboard: packaged statistics lists, the statistics
# service client, the dashboard and the pie and column chart screens.

# Deployment default of the statistics host; a settings file or the
# environment overrides it at run time (key HOST_STATS, see frontal/Platform.h).
set(TRELMO_DEFAULT_HOST_STATS "stats.trelmo.example" CACHE STRING "Host of the statistics service (HTTPS)")

# The pure part: lists, periods, addresses, definitions and data items.
add_library(trelmo_stats_service STATIC
    assets/assets.qrc
    valueObjects/ChartItem.cpp
    services/pods/StatPods.cpp
    services/pods/StatPeriod.cpp
    services/pods/StatRequest.cpp
    services/pods/StatDefinitions.cpp
    services/pods/StatDataItem.cpp
    services/pods/StatHttpService.cpp
)
target_include_directories(trelmo_stats_service PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_stats_service PUBLIC trelmo_records trelmo_xml Qt6::Core Qt6::Network Qt6::Xml)
target_compile_definitions(trelmo_stats_service PRIVATE
    TRELMO_DEFAULT_HOST_STATS="${TRELMO_DEFAULT_HOST_STATS}")

# The screens stand on the session.
if(TARGET trelmo_session)
    add_library(trelmo_stats STATIC
        views/components/ChartGestures.cpp
        views/components/ChartLegend.cpp
        views/models/ChartItemModel.cpp
        views/renderers/ChartItemRenderer.cpp
        views/lists/StatList.cpp
        views/ZunoView.cpp
        views/PieChartView.cpp
        views/ChartView.cpp
        views/StatistiquesView.cpp
    )
    target_include_directories(trelmo_stats PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(trelmo_stats PUBLIC
        trelmo_stats_service trelmo_session trelmo_kit Qt6::Widgets Qt6::Charts)

    # Qt Charts comes with the dashboard: the app loads the screens from a
    # library of their own when the home screen opens the dashboard by name.
    target_sources(trelmo_stats PRIVATE views/StatsScreens.h views/StatsScreensEntry.cpp)
    target_link_libraries(trelmo_stats PUBLIC platform_modules)
    on_demand_module(trelmo_stats_module PIECES trelmo_stats trelmo_stats_service
        LIBS Qt6::Charts Qt6::Widgets Qt6::Network Qt6::Xml)
    if(TARGET trelmo_screens)
        link_unless_on_demand(trelmo_screens trelmo_stats)
        target_link_libraries(trelmo_screens PUBLIC platform_modules)
        target_compile_definitions(trelmo_screens PRIVATE TRELMO_WITH_STATS)
    endif()
endif()
