# Tests of the sort screen and its rules, and of the picker.
if(TARGET trelmo_list_tools AND TARGET test_gateway)
    trelmo_add_test(listtools_tests
        SOURCES
            views/SortChoiceTest.cpp
            views/models/SortModelTest.cpp
            views/SortViewTest.cpp
            views/SuiviFilterTest.cpp
            views/SuiviRowMergeTest.cpp
            views/models/SelectionMultipleModelTest.cpp
            views/SelectionMultipleViewTest.cpp
        LIBS trelmo_list_tools test_gateway platform_credentials Qt6::Positioning)
endif()
