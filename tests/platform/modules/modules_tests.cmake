# The on-demand loader, with a sample piece built only as a library.
add_library(sample_on_demand_piece STATIC platform/modules/SamplePieceEntry.cpp platform/modules/SamplePiece.h)
target_include_directories(sample_on_demand_piece PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(sample_on_demand_piece PUBLIC platform_modules)
on_demand_module(sample_on_demand_module PIECES sample_on_demand_piece LIBS Qt6::Core)

trelmo_add_test(platform_modules_tests
    SOURCES platform/modules/OnDemandTest.cpp
    LIBS platform_modules)
on_demand_executable(platform_modules_tests)
