trelmo_add_test(platform_remoting_test
    SOURCES
        platform/remoting/RemotingTestMain.cpp
        platform/remoting/AmfPacketTest.cpp
    LIBS platform_remoting)
