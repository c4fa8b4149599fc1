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

# The road to a saved customer on the development server.
if(TARGET trelmo_app AND TARGET trelmo_devserver_company)
    trelmo_add_test(forms2_road_tests
        SOURCES devserver/DevServerSavingTest.cpp
        LIBS trelmo_app trelmo_devserver_company)
endif()
