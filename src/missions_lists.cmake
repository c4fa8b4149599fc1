# The list screen's part in parcel scanning, once both are there.
if(TARGET trelmo_lists AND TARGET trelmo_missions)
    target_sources(trelmo_lists PRIVATE views/SuiviViewMissions.cpp)
endif()
