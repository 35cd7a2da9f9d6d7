# Media information, frames, thumbnails, global settings and codec ids.

# The library's modules as a static library, for tests that reach its
# internals (the shared library exports only the C interface). Other test
# groups of the library may link it too.
if(NOT TARGET jxcodec_internals)
    file(GLOB jxcodec_internal_sources CONFIGURE_DEPENDS ${JXCODEC_SOURCE_GLOBS})
    add_library(jxcodec_internals STATIC ${jxcodec_internal_sources})
    target_include_directories(jxcodec_internals PUBLIC
        ${PROJECT_SOURCE_DIR}/platform/jxcodec ${JXCODEC_INCLUDE_DIRS})
    target_compile_definitions(jxcodec_internals PRIVATE JXCODEC_BUILD)
    target_link_libraries(jxcodec_internals PUBLIC
        PkgConfig::FFMPEG PkgConfig::DVDREAD PkgConfig::BLURAY PkgConfig::CDIO PkgConfig::ASS
        Qt5::Gui Qt5::Multimedia Threads::Threads)
endif()

jx_add_qtest(test_CodecIds
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_CodecIds.cpp
    LIBS jxcodec_internals)

jx_add_qtest(test_FrameHandle MEDIA LABELS asan
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_FrameHandle.cpp
    LIBS jxcodec_internals Qt5::Gui)

jx_add_qtest(test_InfoApi MEDIA LABELS asan
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_InfoApi.cpp
    LIBS JXCodec Qt5::Gui)

jx_add_qtest(test_InfoConcurrency MEDIA LABELS asan
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_InfoConcurrency.cpp
    LIBS JXCodec)

# The header as a C interface: a C program that sees nothing but it.
add_executable(info_c_api ${CMAKE_CURRENT_SOURCE_DIR}/info_c_api.c)
target_link_libraries(info_c_api PRIVATE JXCodec)
jx_register_test(info_c_api $<TARGET_FILE:info_c_api> MEDIA)

jx_add_qtest(test_EbmlDocType LABELS asan
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_EbmlDocType.cpp
    LIBS jxcodec_internals)
