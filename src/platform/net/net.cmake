# HTTP requests. The interfaces need only Qt Core; Qt Network and what it
# pulls in load with the first request, from a library of their own.
add_library(platform_net STATIC
    platform/net/CookieStore.cpp
    platform/net/HttpAccess.cpp
    platform/net/HttpAccess.h
    platform/net/HttpReply.h
    platform/net/NetworkModule.h
)
target_include_directories(platform_net PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(platform_net PUBLIC platform_modules Qt6::Core)

add_library(platform_network STATIC
    platform/net/NetworkModuleEntry.cpp
    platform/net/QtHttpAccess.cpp
    platform/net/QtHttpReply.cpp
)
target_include_directories(platform_network PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(platform_network PUBLIC platform_net Qt6::Core PRIVATE Qt6::Network)
on_demand_module(platform_network_module PIECES platform_network LIBS Qt6::Network Qt6::Core)
link_unless_on_demand(platform_net platform_network)
