trelmo_add_test(amf_codec_test
    SOURCES
        platform/amf/CodecTest.cpp
        platform/amf/TypedObjectTest.cpp
    LIBS platform_amf GTest::gtest_main)
