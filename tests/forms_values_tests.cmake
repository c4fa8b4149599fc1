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
