# Tests of the statistics dashboard: the service client, the dashboard and
# the chart screens, and the development server's statistics.
trelmo_add_test(stats_service_tests
    SOURCES
        services/pods/StatPeriodTest.cpp
        services/pods/StatRequestTest.cpp
        services/pods/StatDefinitionsTest.cpp
        services/pods/StatDataItemTest.cpp
        services/pods/StatPodsTest.cpp
    LIBS trelmo_stats_service)

if(TARGET trelmo_stats AND TARGET test_gateway AND TARGET trelmo_screens)
    trelmo_add_test(stats_screen_tests
        SOURCES
            views/StatsFixture.h
            views/StatHttpServer.h
            views/StatistiquesViewTest.cpp
            views/ZunoViewTest.cpp
            views/PieChartViewTest.cpp
            views/ChartViewTest.cpp
            views/models/ChartItemModelTest.cpp
        LIBS trelmo_stats trelmo_screens trelmo_devserver_company test_gateway platform_credentials
             Qt6::Positioning Qt6::Charts)
    target_include_directories(stats_screen_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/views)
endif()

trelmo_add_test(stats_devserver_tests
    SOURCES
        devserver/SampleStatsTest.cpp
    LIBS trelmo_devserver_company trelmo_stats_service)

if(TARGET trelmo_app AND TARGET trelmo_stats)
    trelmo_add_test(stats_road_tests
        SOURCES
            devserver/DevServerStatsTest.cpp
        LIBS trelmo_app trelmo_stats trelmo_devserver_company Qt6::Charts)
endif()
