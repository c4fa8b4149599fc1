trelmo_add_test(device_tests
    SOURCES
        platform/store/QtTestMain.cpp
        services/utilities/XMLToolsTest.cpp
        services/utilities/TrelmoSimpleXMLEncoderTest.cpp
    LIBS trelmo_device Qt6::Core Qt6::Xml)
