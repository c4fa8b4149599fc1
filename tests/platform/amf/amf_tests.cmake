trelmo_add_test(amf_codec_test
    SOURCES
        platform/amf/CodecTest.cpp
        platform/amf/TypedObjectTest.cpp
        platform/amf/BadInputTest.cpp
        platform/amf/FuzzCorpusTest.cpp
        platform/amf/LimitsTest.cpp
        platform/amf/CompactValueTest.cpp
        platform/amf/CycleTest.cpp
        ${PROJECT_SOURCE_DIR}/fuzz/AmfFuzzEntry.cpp
    LIBS platform_amf platform_remoting)
target_compile_definitions(amf_codec_test PRIVATE AMF_FUZZ_CORPUS="${PROJECT_SOURCE_DIR}/fuzz/corpus/amf3")
