# Device services of the application core: XML conversion, local stores and
# caches of the session, the position service.
add_library(trelmo_device STATIC
    services/utilities/XMLTools.cpp
    services/utilities/TrelmoSimpleXMLEncoder.cpp
)
target_include_directories(trelmo_device PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_device PUBLIC platform_amf platform_store Qt6::Core Qt6::Xml trelmo_build_config)
