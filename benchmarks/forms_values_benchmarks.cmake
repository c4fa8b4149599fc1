# The value fields of the record forms: a page of them built and drawn, and
# an answer's values applied.
if(TARGET trelmo_forms)
    add_executable(forms_values_benchmark ValueFieldsBenchmark.cpp WidgetBenchmarkMain.cpp)
    target_include_directories(forms_values_benchmark PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(forms_values_benchmark PRIVATE trelmo_forms benchmark::benchmark Qt6::Widgets)
endif()
