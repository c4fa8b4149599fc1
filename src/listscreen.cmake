# The list screen's search, reload, list menu, ordering and returns, which
# stand on the list tools (filter, merge, sort screen).
if(TARGET trelmo_lists AND TARGET trelmo_list_tools)
    target_sources(trelmo_lists PRIVATE
        views/FicheReturnObject.cpp
        views/models/SuiviFilterModel.cpp
        views/SuiviViewTools.cpp
    )
    target_link_libraries(trelmo_lists PUBLIC trelmo_list_tools)
endif()
