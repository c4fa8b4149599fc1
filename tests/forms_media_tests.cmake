# Tests of the picture and signature fields, their popups, the signature pad
# and the joining of pictures at validation.
if(TARGET trelmo_forms)
    trelmo_add_test(forms_media_tests
        SOURCES
            lib/ExternalComponents/SignatureCaptureTest.cpp
            plenor/fiche/MediaFixture.h
            plenor/fiche/ZunoPictureButtonTest.cpp
            plenor/fiche/ZunoSignatureButtonTest.cpp
            views/FichePictureJoinTest.cpp
        LIBS trelmo_forms)
    target_include_directories(forms_media_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/plenor/fiche)
endif()
