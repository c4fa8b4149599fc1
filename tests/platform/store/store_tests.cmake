trelmo_add_test(store_tests
    SOURCES
        platform/store/LocalStoresTest.cpp
        platform/store/LocalStoreFaultTest.cpp
        platform/store/CredentialStoreTest.cpp
    LIBS platform_store platform_credentials Qt6::Core)
