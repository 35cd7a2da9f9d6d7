# Conversion, lossless remux, merge and caller-fed tracks, checked with ffprobe.
jx_add_qtest(test_Converter
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_Converter.cpp
    LIBS JXCodec MEDIA LABELS asan TIMEOUT 240)
