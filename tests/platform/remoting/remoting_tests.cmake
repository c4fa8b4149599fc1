trelmo_add_test(platform_remoting_test
    SOURCES
        platform/remoting/AmfPacketTest.cpp
        platform/remoting/AmfPacketWireTest.cpp
        platform/remoting/MessagesTest.cpp
        platform/remoting/RemoteServiceTest.cpp
        platform/remoting/CyclicAnswerTest.cpp
    LIBS test_gateway platform_remoting)
