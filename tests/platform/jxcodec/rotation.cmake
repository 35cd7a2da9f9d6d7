# A source's display matrix: pictures, sizes and outputs upright, checked
# against ffmpeg's own decode of the turned fixtures.
jx_add_qtest(test_DisplayTurn
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_DisplayTurn.cpp
    LIBS JXCodec Qt5::Gui MEDIA TIMEOUT 240)
jx_add_qtest(test_DisplayTurnMatrix
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_DisplayTurnMatrix.cpp
    LIBS jxcodec_internals LABELS asan)
