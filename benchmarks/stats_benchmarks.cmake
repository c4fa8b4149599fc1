# Reading a statistics answer and building its column chart.
if(TARGET trelmo_stats)
    add_executable(stats_benchmark StatChartBenchmark.cpp WidgetBenchmarkMain.cpp)
    target_include_directories(stats_benchmark PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(stats_benchmark PRIVATE trelmo_stats benchmark::benchmark Qt6::Widgets Qt6::Charts)
endif()
