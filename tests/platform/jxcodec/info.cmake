# Media information, frames, thumbnails, global settings and codec ids.

# The id tables are internal to the library: the test builds them in.
jx_add_qtest(test_CodecIds
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_CodecIds.cpp ${PROJECT_SOURCE_DIR}/platform/jxcodec/src/CodecIds.cpp
    LIBS PkgConfig::FFMPEG)
target_include_directories(test_CodecIds PRIVATE ${PROJECT_SOURCE_DIR}/platform/jxcodec/src)
