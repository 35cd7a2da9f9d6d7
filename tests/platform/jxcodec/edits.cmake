# Edits rendered into conversions: picture, subtitles and sound checked with
# ffprobe/ffmpeg on generated media; the overlay compositor on frames.
jx_add_qtest(test_EditConversion
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_EditConversion.cpp
    LIBS JXCodec Qt5::Gui PkgConfig::FFMPEG MEDIA LABELS asan tsan TIMEOUT 240)
jx_add_qtest(test_OverlayCompositor
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_OverlayCompositor.cpp
            ${PROJECT_SOURCE_DIR}/platform/jxcodec/src/edit/OverlayCompositor.cpp
    LIBS PkgConfig::FFMPEG Qt5::Gui LABELS asan)
target_include_directories(test_OverlayCompositor PRIVATE ${JXCODEC_INCLUDE_DIRS})
