add_library(platform_amf STATIC
    platform/amf/Value.cpp
    platform/amf/Object.cpp
    platform/amf/Record.cpp
    platform/amf/ClassRegistry.cpp
    platform/amf/Decoder.cpp
    platform/amf/Encoder.cpp
    platform/amf/Graph.cpp
)
target_include_directories(platform_amf PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(platform_amf PUBLIC Qt6::Core)
