# Start-up: the app's first frame beside a bare Qt Widgets window's, each
# started as a process.
if(TARGET TrelmoMobilite)
    add_executable(startup_bare_window StartupBareWindow.cpp)
    target_link_libraries(startup_bare_window PRIVATE platform_ui Qt6::Widgets)

    add_executable(startup_benchmark StartupBenchmark.cpp)
    target_include_directories(startup_benchmark PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(startup_benchmark PRIVATE Qt6::Core)
    target_compile_definitions(startup_benchmark PRIVATE
        TRELMO_STARTUP_APP="$<TARGET_FILE:TrelmoMobilite>"
        TRELMO_STARTUP_BARE="$<TARGET_FILE:startup_bare_window>")
    add_dependencies(startup_benchmark TrelmoMobilite startup_bare_window)
endif()
