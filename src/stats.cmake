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

    # The home screen opens the dashboard by name.
    if(TARGET trelmo_screens)
        target_link_libraries(trelmo_screens PUBLIC trelmo_stats)
        target_compile_definitions(trelmo_screens PRIVATE TRELMO_WITH_STATS)
    endif()
endif()
