# The list screen's local filter and the merge of returned rows.
if(TARGET trelmo_list_tools)
    add_executable(list_tools_benchmark ListToolsBenchmark.cpp)
    target_link_libraries(list_tools_benchmark PRIVATE trelmo_list_tools benchmark::benchmark)
endif()
