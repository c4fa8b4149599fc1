# Parcel scanning screens: the scan view model and component, the scan
# screen and the missions screen, with their lists.
if(TARGET trelmo_session AND TARGET trelmo_missions)
    add_library(trelmo_scan STATIC
        ViewModel/ScanColisDraft.cpp
        ViewModel/ScanColisViewModel.cpp
        ViewModel/MissionsViewModel.cpp
        views/models/ColisListModel.cpp
        views/renderers/ColisListItemRenderer.cpp
        views/lists/ColisList.cpp
        views/components/ScanColis.cpp
        views/ScanColisView.cpp
        views/models/MissionsModel.cpp
        views/renderers/MissionsItemRenderer.cpp
        views/lists/MissionsList.cpp
        views/MissionsView.cpp
    )
    target_include_directories(trelmo_scan PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(trelmo_scan PUBLIC trelmo_session trelmo_missions trelmo_kit Qt6::Widgets)
    if(TARGET trelmo_screens)
        target_link_libraries(trelmo_screens PUBLIC trelmo_scan)
        target_compile_definitions(trelmo_screens PRIVATE TRELMO_WITH_SCAN)
    endif()
endif()
