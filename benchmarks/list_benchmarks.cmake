# The list rows: model set and first frame, scroll repaints, memory.
if(TARGET trelmo_lists_rows)
    add_executable(list_benchmark SuiviListBenchmark.cpp WidgetBenchmarkMain.cpp)
    target_include_directories(list_benchmark PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(list_benchmark PRIVATE trelmo_lists_rows benchmark::benchmark Qt6::Widgets)
endif()
