# libFuzzer target for the AMF 3 codec and the remoting envelope. Their
# sources are compiled into it again, so that they carry the fuzzer's
# coverage instrumentation.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    get_target_property(amf_fuzz_sources platform_amf SOURCES)
    get_target_property(amf_fuzz_source_dir platform_amf SOURCE_DIR)
    list(TRANSFORM amf_fuzz_sources PREPEND "${amf_fuzz_source_dir}/")
    add_executable(amf_fuzz AmfFuzzMain.cpp AmfFuzzEntry.cpp ${amf_fuzz_sources}
        ${PROJECT_SOURCE_DIR}/src/platform/remoting/AmfPacket.cpp)
    target_include_directories(amf_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/platform/amf)
    target_link_libraries(amf_fuzz PRIVATE Qt6::Core)
    if(TRELMO_SANITIZERS)
        set(amf_fuzz_flags -fsanitize=fuzzer)
    else()
        set(amf_fuzz_flags -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer)
    endif()
    target_compile_options(amf_fuzz PRIVATE ${amf_fuzz_flags})
    target_link_options(amf_fuzz PRIVATE ${amf_fuzz_flags})
else()
    message(WARNING "amf_fuzz needs clang (configure with CMAKE_CXX_COMPILER=clang++); not built")
endif()
