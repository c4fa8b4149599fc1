trelmo_add_test(frontal_records_test
    SOURCES
        frontal/TestMain.cpp
        frontal/PlatformTest.cpp
        frontal/RemoteClassRegistryTest.cpp
        frontal/RemoteObjectFactoryTest.cpp
        frontal/remotevalues/RemoteValuesTest.cpp
    LIBS trelmo_records)
