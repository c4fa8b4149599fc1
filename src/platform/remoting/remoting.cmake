add_library(platform_remoting STATIC
    platform/remoting/AmfPacket.cpp
    platform/remoting/Messages.cpp
    platform/remoting/RemoteService.cpp
    platform/remoting/RemoteService.h
)
target_include_directories(platform_remoting PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(platform_remoting PUBLIC platform_amf platform_net Qt6::Core)
