# DVD, Blu-ray and audio-CD sources, an internal module (jxcodec_internals
# is the library's modules as a static library).
jx_add_qtest(test_DiscSource
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_DiscSource.cpp
    LIBS jxcodec_internals jx_disc_fixtures MEDIA LABELS asan)

# The same discs through the library's information calls.
jx_add_qtest(test_DiscInfo
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_DiscInfo.cpp
    LIBS JXCodec Qt5::Gui jx_disc_fixtures MEDIA LABELS asan)

# Disc titles converted, remuxed and merged through the library.
jx_add_qtest(test_DiscConvert
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_DiscConvert.cpp
    LIBS JXCodec jx_disc_fixtures MEDIA TIMEOUT 300)
