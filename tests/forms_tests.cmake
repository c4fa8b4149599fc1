# Tests of the record forms.
set(_forms_test_sources
    plenor/fiche/ZunoComponentKindsTest.cpp
)
set(_forms_test_libs trelmo_forms)
trelmo_add_test(forms_tests SOURCES ${_forms_test_sources} LIBS ${_forms_test_libs})
