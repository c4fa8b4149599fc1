# Pictures of the record forms: treatment, encoding and a validation's events.
if(TARGET trelmo_forms)
    add_executable(forms_media_benchmark PictureBenchmark.cpp WidgetBenchmarkMain.cpp)
    target_include_directories(forms_media_benchmark PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(forms_media_benchmark PRIVATE trelmo_forms benchmark::benchmark Qt6::Widgets)
endif()
