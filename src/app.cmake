# The session (context, menu, scanning settings) and, above the screens, the
# application: login screen, window and executable.
add_library(trelmo_session_model STATIC
    frontal/MenuEntry.cpp
    model/Anomalie.cpp
    model/FlashageConfiguration.cpp
)
target_include_directories(trelmo_session_model PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_session_model PUBLIC Qt6::Core)

# The session needs the screen kit, the device services and the proxy.
if(TARGET trelmo_kit AND TARGET trelmo_device AND TARGET trelmo_records
   AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/frontal/model/AMFProxy.h
   AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/services/utilities/GPSManager.h)
add_library(trelmo_session STATIC
    TrelmoMobiliteContext.cpp
    views/PlaceholderView.cpp
)
target_include_directories(trelmo_session PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_session PUBLIC
    trelmo_session_model trelmo_missions trelmo_build_config trelmo_records trelmo_kit trelmo_device
    platform_ui platform_store platform_credentials Qt6::Core Qt6::Widgets)

add_library(trelmo_app STATIC
    TrelmoMobilite.cpp
    views/LoginView.cpp
)
target_include_directories(trelmo_app PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_app PUBLIC trelmo_session)
if(TARGET trelmo_screens)
    target_link_libraries(trelmo_app PUBLIC trelmo_screens)
endif()

add_executable(TrelmoMobilite main.cpp)
target_link_libraries(TrelmoMobilite PRIVATE trelmo_app)

endif()

add_subdirectory(${PROJECT_SOURCE_DIR}/tools/devserver ${PROJECT_BINARY_DIR}/tools/devserver)
