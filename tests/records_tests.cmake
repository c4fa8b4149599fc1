trelmo_add_test(frontal_records_test
    SOURCES
        frontal/PlatformTest.cpp
        frontal/RemoteClassRegistryTest.cpp
        frontal/RemoteObjectFactoryTest.cpp
        frontal/remotevalues/RemoteValuesTest.cpp
        frontal/remotevalues/RecordFieldsTest.cpp
    LIBS trelmo_records)

if(TARGET test_gateway)
    trelmo_add_test(frontal_model_test
        SOURCES
            frontal/model/AMFProxyTest.cpp
        LIBS trelmo_records test_gateway)
endif()
