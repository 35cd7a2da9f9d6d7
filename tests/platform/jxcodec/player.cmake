# The preview player: clock, decode threads, frame delivery, audio and wave data.
jx_add_qtest(test_PlayerApi MEDIA TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PlayerApi.cpp
    LIBS JXCodec Qt5::Gui)
jx_add_qtest(test_PlayerLifetime MEDIA LABELS asan TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PlayerLifetime.cpp
    LIBS JXCodec)
jx_add_qtest(test_PlayerEngine MEDIA LABELS asan
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PlayerEngine.cpp
    LIBS jxcodec_internals Qt5::Gui)
jx_add_qtest(test_PlayerAudioSink MEDIA
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PlayerAudioSink.cpp
    LIBS JXCodec)
jx_add_qtest(test_PlayerAudio MEDIA
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PlayerAudio.cpp
    LIBS JXCodec)
# Overlays drawn by the renderer the conversions use (its text needs a GUI
# application in the process).
jx_add_qtest(test_PlayerOverlays MEDIA
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PlayerOverlays.cpp
    LIBS JXCodec Qt5::Gui)
jx_add_qtest(test_PlayerSound LABELS asan
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PlayerSound.cpp
    LIBS jxcodec_internals)
# Seeks while playing and a close during an open: where the player's threads meet.
# It plays in real time for about 85 s; under the thread sanitizer its decoding
# takes about twice that, and on a slower machine past three minutes.
jx_add_qtest(test_PlayerTransport MEDIA LABELS asan tsan TIMEOUT 360
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PlayerTransport.cpp
    LIBS JXCodec)
# The frame callbacks' rule, where two threads meet.
jx_add_qtest(test_FrameDelivery LABELS asan tsan
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_FrameDelivery.cpp
    LIBS jxcodec_internals)
