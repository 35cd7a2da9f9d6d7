# DVD and Blu-ray sources. The disc module is internal: the test builds it in.
set(jx_disc_sources
    ${PROJECT_SOURCE_DIR}/platform/jxcodec/src/DiscSource.cpp
    ${PROJECT_SOURCE_DIR}/platform/jxcodec/src/DiscDvd.cpp
    ${PROJECT_SOURCE_DIR}/platform/jxcodec/src/DiscBluray.cpp
    ${PROJECT_SOURCE_DIR}/platform/jxcodec/src/Interrupt.cpp
    ${PROJECT_SOURCE_DIR}/platform/jxcodec/src/GlobalSettings.cpp)
jx_add_qtest(test_DiscSource
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_DiscSource.cpp ${CMAKE_CURRENT_LIST_DIR}/BlurayFixture.cpp ${jx_disc_sources}
    LIBS PkgConfig::FFMPEG PkgConfig::DVDREAD PkgConfig::BLURAY MEDIA LABELS asan)
target_include_directories(test_DiscSource PRIVATE ${PROJECT_SOURCE_DIR}/platform/jxcodec/src)

# The same discs through the library's information calls.
jx_add_qtest(test_DiscInfo
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_DiscInfo.cpp ${CMAKE_CURRENT_LIST_DIR}/BlurayFixture.cpp
    LIBS JXCodec Qt5::Gui MEDIA LABELS asan)
