add_library(test_gateway STATIC
    support/TestGateway.cpp
    support/TestGateway.h
    support/GatewayCall.h
    support/GatewayRequest.h
    support/UrlCatcher.h
)
target_include_directories(test_gateway PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(test_gateway PUBLIC platform_remoting Qt6::Gui Qt6::Network Qt6::Test)
