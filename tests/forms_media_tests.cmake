# Tests of the picture and signature fields, their popups, the signature pad
# and the joining of pictures at validation.
if(TARGET trelmo_forms)
    trelmo_add_test(forms_media_tests
        SOURCES
            lib/ExternalComponents/SignatureCaptureTest.cpp
            plenor/fiche/CameraPictureSourceTest.cpp
            plenor/fiche/MediaFixture.h
            plenor/fiche/ZunoPictureButtonTest.cpp
            plenor/fiche/ZunoSignatureButtonTest.cpp
            views/FichePictureJoinTest.cpp
        LIBS trelmo_forms)
    target_include_directories(forms_media_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/plenor/fiche)
endif()

# The development server's delivery page, shown by the form screen.
if(TARGET trelmo_forms AND TARGET test_gateway AND TARGET trelmo_devserver_company)
    trelmo_add_test(forms_media_devserver_tests
        SOURCES devserver/SampleDeliveryTest.cpp
        LIBS trelmo_forms trelmo_screens trelmo_devserver_company test_gateway platform_credentials Qt6::Positioning)
endif()
