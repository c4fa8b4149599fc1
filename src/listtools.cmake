# The list screen's companions: the sort screen and its rules, the local
# filter, the merge of returned rows, and the multiple-selection picker that
# record forms open.
if(TARGET trelmo_kit AND TARGET trelmo_records)
add_library(trelmo_list_tools STATIC
    views/SortColumnEntry.cpp
    views/SortChoice.cpp
    views/models/SortModel.cpp
    views/renderers/RowCheckBox.cpp
    views/renderers/SortViewItemRenderer.cpp
    views/lists/SortList.cpp
    views/SortView.cpp
    views/SuiviFilter.cpp
    views/SuiviRowMerge.cpp
    views/models/SelectionMultipleModel.cpp
    views/renderers/SelectionMultipleItemRenderer.cpp
    views/lists/SelectionMultipleList.cpp
    views/SelectionMultipleView.cpp
)
target_include_directories(trelmo_list_tools PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_list_tools PUBLIC trelmo_session trelmo_records platform_ui Qt6::Widgets)
endif()
