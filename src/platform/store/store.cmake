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
    platform/credentials/DeferredCredentialStore.cpp
    platform/credentials/MemoryCredentialStore.cpp
)
target_include_directories(platform_credentials PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(platform_credentials PUBLIC Qt6::Core)

# The keychain and what its library pulls in load after the first screen, in
# a library of their own.
add_library(platform_keychain STATIC
    platform/credentials/KeychainModule.h
    platform/credentials/KeychainModuleEntry.cpp
    platform/credentials/KeychainCredentialStore.cpp
)
target_include_directories(platform_keychain PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(platform_keychain PUBLIC platform_credentials platform_modules Qt6::Core PRIVATE qt6keychain)
on_demand_module(platform_keychain_module PIECES platform_keychain LIBS qt6keychain Qt6::Core)
link_unless_on_demand(platform_credentials platform_keychain)
