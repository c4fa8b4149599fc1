# Hostile server XML through every reader, and the ends of a session.
trelmo_add_test(server_xml_tests
    SOURCES
        services/utilities/ServerXmlTest.cpp
    LIBS trelmo_device Qt6::Core Qt6::Xml)

if(TARGET trelmo_app AND TARGET test_gateway)
    trelmo_add_test(hostile_screens_tests
        SOURCES
            views/AccueilViewXmlTest.cpp
            SessionEndTest.cpp
        LIBS trelmo_app test_gateway platform_credentials Qt6::Positioning Qt6::Network)
endif()
