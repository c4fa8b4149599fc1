# Missions and parcel scanning: the mission and parcel records and the
# mission pool with its device store and its exchange with the server.
add_library(trelmo_missions STATIC
    model/Colis.cpp
    model/Mission.cpp
    frontal/MissionsBuffer.cpp
    model/MissionEnvironment.cpp
    model/MissionPoolManager.cpp
    model/MissionRecord.cpp
)
target_include_directories(trelmo_missions PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_missions PUBLIC trelmo_session_model trelmo_device trelmo_records
    platform_store platform_amf Qt6::Core Qt6::Xml)
