# Tests of the record forms.
if(NOT TARGET trelmo_forms)
    return()
endif()

set(_forms_test_sources
    frontal/FicheBufferTest.cpp
    plenor/fiche/FicheSamples.h
    plenor/fiche/RecordingFiche.h
    plenor/fiche/ZunoComponentKindsTest.cpp
    plenor/fiche/ZunoSimpleFieldsTest.cpp
    plenor/fiche/ZunoTextBoxIOSTest.cpp
    views/layout/FicheLayoutTest.cpp
)
set(_forms_test_libs trelmo_forms)
if(TARGET test_gateway)
    list(APPEND _forms_test_sources
        views/FicheViewTest.cpp
    )
    list(APPEND _forms_test_libs trelmo_screens test_gateway platform_credentials Qt6::Positioning)
endif()
trelmo_add_test(forms_tests SOURCES ${_forms_test_sources} LIBS ${_forms_test_libs})

# The development server's forms, shown by the form screen.
if(TARGET test_gateway AND TARGET trelmo_devserver_company)
    trelmo_add_test(forms_devserver_tests
        SOURCES devserver/SampleFormsTest.cpp
        LIBS trelmo_forms trelmo_screens trelmo_devserver_company test_gateway platform_credentials Qt6::Positioning)
endif()

# The road to a customer form on the development server.
if(TARGET trelmo_app AND TARGET trelmo_devserver_company)
    trelmo_add_test(forms_road_tests
        SOURCES
            devserver/CustomerRoadTest.cpp
            devserver/DevServerFormTest.cpp
        LIBS trelmo_app trelmo_devserver_company)
endif()
