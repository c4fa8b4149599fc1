trelmo_add_test(forms_values_tests
    SOURCES
        plenor/fiche/FieldValuesTest.cpp
    LIBS trelmo_forms_values)
