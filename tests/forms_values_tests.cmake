trelmo_add_test(forms_values_tests
    SOURCES
        plenor/fiche/FieldValuesTest.cpp
    LIBS trelmo_forms_values)

trelmo_add_test(forms_fields_tests
    SOURCES
        plenor/fiche/ChoiceFieldsTest.cpp
        plenor/fiche/PickedValueFieldsTest.cpp
        plenor/fiche/ValueFieldFixture.h
    LIBS trelmo_forms)

# Pictures of the fields and their selectors; the application's style is set
# for the whole executable, so it runs on its own.
trelmo_add_test(forms_values_screenshot_tests
    SOURCES
        plenor/fiche/ValueFieldsScreenshotTest.cpp
    LIBS trelmo_forms)

# The development server's pickup page, shown by the form screen.
if(TARGET test_gateway AND TARGET trelmo_devserver_company AND TARGET trelmo_screens)
    trelmo_add_test(forms_values_devserver_tests
        SOURCES devserver/SampleValueFieldsTest.cpp
        LIBS trelmo_forms trelmo_screens trelmo_devserver_company test_gateway platform_credentials Qt6::Positioning)
endif()
