# Device services of the application core: XML conversion, local stores and
# caches of the session, the position service.
add_library(trelmo_device STATIC
    frontal/SessionIdentity.cpp
    frontal/BufferBase.cpp
    frontal/MobileSharedObject.cpp
    services/utilities/XMLTools.cpp
    services/utilities/TrelmoSimpleXMLEncoder.cpp
    services/utilities/GPSManager.cpp
    resources/nmea/nmea.qrc
)
target_include_directories(trelmo_device PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_device PUBLIC platform_amf platform_store trelmo_records trelmo_xml Qt6::Core Qt6::Xml
    Qt6::Positioning trelmo_build_config)
