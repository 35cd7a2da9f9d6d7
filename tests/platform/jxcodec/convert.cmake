# Conversion, lossless remux, merge and caller-fed tracks, checked with ffprobe.
jx_add_qtest(test_Converter
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_Converter.cpp
    LIBS JXCodec MEDIA LABELS asan tsan TIMEOUT 240)
jx_add_qtest(test_Merger
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_Merger.cpp
    LIBS JXCodec MEDIA LABELS asan tsan TIMEOUT 240)
jx_add_qtest(test_TrackFeed
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_TrackFeed.cpp
    LIBS JXCodec PkgConfig::FFMPEG MEDIA LABELS asan tsan)
# Every shipped profile: one run per category and mode, so they run side by side.
add_executable(test_Profiles ${CMAKE_CURRENT_SOURCE_DIR}/test_Profiles.cpp)
target_link_libraries(test_Profiles PRIVATE Qt5::Test Qt5::Xml JXCodec)
target_include_directories(test_Profiles PRIVATE ${PROJECT_SOURCE_DIR}/tests)
set_target_properties(test_Profiles PROPERTIES AUTOMOC ON)
add_dependencies(test_Profiles jx_resources)
foreach(part IN ITEMS "Devices" "HD Video" "Web Video" "General Video" "General Audio" "Lossless")
    string(REPLACE " " "_" part_name "${part}")
    jx_register_test(test_Profiles_${part_name} $<TARGET_FILE:test_Profiles> MEDIA TIMEOUT 300)
    set_property(TEST test_Profiles_${part_name} APPEND PROPERTY ENVIRONMENT "JX_PROFILE_PART=${part}")
endforeach()
# Damaged, odd and hostile sources and faults from outside (a FIFO, a cut
# file, flipped bytes, a removed folder, playlists, huge pictures).
jx_add_qtest(test_ConverterFaults
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_ConverterFaults.cpp
    LIBS JXCodec PkgConfig::FFMPEG MEDIA LABELS asan tsan TIMEOUT 300)
# The audio rates the shipped profiles offer, each through its encoder.
jx_add_qtest(test_AudioBitrates
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_AudioBitrates.cpp
    LIBS JXCodec Qt5::Xml MEDIA TIMEOUT 300)
add_dependencies(test_AudioBitrates jx_resources)
