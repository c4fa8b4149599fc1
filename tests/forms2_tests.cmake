# Tests of the record form's validation, child forms, lookups and processes.
if(NOT (TARGET trelmo_forms AND TARGET test_gateway))
    return()
endif()

trelmo_add_test(forms2_tests
    SOURCES
        views/FicheFormFixture.h
        views/FicheViewChildrenTest.cpp
        views/FicheViewValidationTest.cpp
    LIBS trelmo_forms trelmo_screens test_gateway platform_credentials Qt6::Positioning)
