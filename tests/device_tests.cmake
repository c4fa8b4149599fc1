trelmo_add_test(device_tests
    SOURCES
        frontal/MobileSharedObjectTest.cpp
        frontal/BufferBaseTest.cpp
        services/utilities/XMLToolsTest.cpp
        services/utilities/TrelmoSimpleXMLEncoderTest.cpp
        services/utilities/GPSManagerTest.cpp
    LIBS trelmo_device Qt6::Core Qt6::Xml Qt6::Positioning)
