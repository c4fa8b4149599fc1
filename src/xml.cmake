# Reading of the server's XML with limits, shared by the XML tools, the home
# tile service and the statistics client.
add_library(trelmo_xml STATIC
    services/utilities/ServerXmlReader.cpp
)
target_include_directories(trelmo_xml PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_xml PUBLIC Qt6::Core)
