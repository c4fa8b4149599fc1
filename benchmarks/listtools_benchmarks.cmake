# The list screen's local filter and the merge of returned rows.
if(TARGET trelmo_list_tools)
    add_executable(list_tools_benchmark ListToolsBenchmark.cpp)
    target_link_libraries(list_tools_benchmark PRIVATE trelmo_list_tools benchmark::benchmark)
    # The filter as the list screen runs it, through its model.
    if(TARGET trelmo_lists)
        target_link_libraries(list_tools_benchmark PRIVATE trelmo_lists)
        if(TARGET trelmo_screens)
            target_link_libraries(list_tools_benchmark PRIVATE trelmo_screens)
        endif()
        target_compile_definitions(list_tools_benchmark PRIVATE TRELMO_WITH_LIST_SCREEN)
    endif()
endif()
