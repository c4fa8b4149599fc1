trelmo_add_test(platform_net_tests
    SOURCES platform/net/HttpAccessTest.cpp
    LIBS platform_net Qt6::Network)

# Built like the app, in a folder of its own where no network library is.
trelmo_add_test(platform_net_missing_tests
    SOURCES platform/net/HttpAccessMissingTest.cpp
    LIBS platform_remoting test_gateway)
on_demand_executable(platform_net_missing_tests)
set_target_properties(platform_net_missing_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/without-network)
