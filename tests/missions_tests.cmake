# Tests of the mission and parcel records and of the mission pool.
if(TARGET trelmo_missions)
    trelmo_add_test(missions_model_tests
        SOURCES
            model/ColisTest.cpp
            model/MissionTest.cpp
            model/MissionPoolManagerTest.cpp
        LIBS trelmo_missions Qt6::Widgets)
endif()

if(TARGET trelmo_app)
    trelmo_add_test(missions_session_tests
        SOURCES
            model/MissionPoolLoginTest.cpp
        LIBS trelmo_app)
endif()
