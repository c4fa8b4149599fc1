# The application: session context, login screen, and the executable.
add_library(trelmo_app STATIC
    frontal/MenuEntry.cpp
    model/Anomalie.cpp
    model/FlashageConfiguration.cpp
)
target_include_directories(trelmo_app PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_app PUBLIC trelmo_build_config Qt6::Core Qt6::Widgets)
