# The preview player: clock, decode threads, frame delivery, audio and wave data.
jx_add_qtest(test_PlayerApi MEDIA TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PlayerApi.cpp
    LIBS JXCodec Qt5::Gui)
