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
target_link_libraries(trelmo_device PUBLIC platform_amf platform_store platform_modules trelmo_records trelmo_xml
    Qt6::Core Qt6::Xml trelmo_build_config)

# Qt Positioning comes with the first position request: the app loads it from
# a library of its own; the position service sees only its headers.
target_include_directories(trelmo_device PUBLIC $<TARGET_PROPERTY:Qt6::Positioning,INTERFACE_INCLUDE_DIRECTORIES>)
add_library(trelmo_positioning STATIC
    services/utilities/PositionBackend.h
    services/utilities/PositionBackendEntry.cpp
)
target_include_directories(trelmo_positioning PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_positioning PUBLIC platform_modules Qt6::Positioning)
on_demand_module(trelmo_positioning_module PIECES trelmo_positioning LIBS Qt6::Positioning)
link_unless_on_demand(trelmo_device trelmo_positioning)
# The sanitizer's dynamic type checks would name the sensor's classes, which
# live in that library.
if(TRELMO_SANITIZERS)
    set_source_files_properties(services/utilities/GPSManager.cpp PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr)
endif()
