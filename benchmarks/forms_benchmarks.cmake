# The record form screen: building a long form and changing its page.
if(TARGET trelmo_forms)
    add_executable(forms_benchmark FicheViewBenchmark.cpp)
    target_include_directories(forms_benchmark PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(forms_benchmark PRIVATE trelmo_forms benchmark::benchmark Qt6::Widgets)
endif()
