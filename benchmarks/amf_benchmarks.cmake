add_executable(amf_benchmark AmfCodecBenchmark.cpp)
target_include_directories(amf_benchmark PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(amf_benchmark PRIVATE platform_amf benchmark::benchmark)
