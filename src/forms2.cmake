# The record form's validation, cancel and return, its child forms, lookup
# lists, multiple-selection picker and processes popup. The form opens the
# list screen by name, like the other screens do.
if(NOT TARGET trelmo_forms)
    return()
endif()

target_sources(trelmo_forms PRIVATE
    views/FicheReturnObject.h
    views/FicheViewChildren.cpp
    views/FicheViewValidation.cpp
)
target_link_libraries(trelmo_forms PUBLIC trelmo_lists_rows trelmo_screens)
if(TARGET trelmo_list_tools)
    target_link_libraries(trelmo_forms PUBLIC trelmo_list_tools)
    target_compile_definitions(trelmo_forms PRIVATE TRELMO_FORMS_WITH_PICKER)
endif()
