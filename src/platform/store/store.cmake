# Named persistent key-value stores on the device (AMF 3 files).
add_library(platform_store STATIC
    platform/store/LocalStore.cpp
    platform/store/LocalStores.cpp
)
target_include_directories(platform_store PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(platform_store PUBLIC platform_amf Qt6::Core)

# The protected credential store: the platform keychain, or a fake in memory.
add_library(platform_credentials STATIC
    platform/credentials/CredentialStore.cpp
    platform/credentials/KeychainCredentialStore.cpp
    platform/credentials/MemoryCredentialStore.cpp
)
target_include_directories(platform_credentials PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(platform_credentials PUBLIC Qt6::Core PRIVATE qt6keychain)
