trelmo_add_test(amf_codec_test
    SOURCES platform/amf/CodecTest.cpp
    LIBS platform_amf GTest::gtest_main)
