# Conversion, lossless remux, merge and caller-fed tracks, checked with ffprobe.
jx_add_qtest(test_Converter
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_Converter.cpp
    LIBS JXCodec MEDIA LABELS asan TIMEOUT 240)
jx_add_qtest(test_Merger
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_Merger.cpp
    LIBS JXCodec MEDIA LABELS asan TIMEOUT 240)
jx_add_qtest(test_TrackFeed
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_TrackFeed.cpp
    LIBS JXCodec PkgConfig::FFMPEG MEDIA LABELS asan)
set_property(TEST test_Converter APPEND PROPERTY ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")
