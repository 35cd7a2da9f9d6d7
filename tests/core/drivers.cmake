# The conversion drivers and the media summary reader, on short real clips
# through the real engine.
if(TARGET core)
    jx_add_qtest(test_QMultiConvertController SOURCES test_QMultiConvertController.cpp LIBS core MEDIA
        TIMEOUT 300 LABELS tsan asan)
    jx_add_qtest(test_QNewConvertObject SOURCES test_QNewConvertObject.cpp LIBS core MEDIA TIMEOUT 300
        LABELS tsan asan)
    jx_add_qtest(test_QConverterObject SOURCES test_QConverterObject.cpp LIBS core MEDIA TIMEOUT 300
        LABELS tsan asan)
    # The power service's stand-in answers on its own bus thread.
    jx_add_qtest(test_QConverterObjectShutDown SOURCES test_QConverterObjectShutDown.cpp ${PROJECT_SOURCE_DIR}/tests/FakeLogin.h LIBS core Qt5::DBus MEDIA
        TIMEOUT 300 LABELS asan)
    jx_add_qtest(test_CMediaInfo SOURCES test_CMediaInfo.cpp LIBS core MEDIA LABELS asan)
    # Orders of events forced on a scripted stand-in of the library.
    jx_add_qtest(test_DriversScripted SOURCES test_DriversScripted.cpp FakeEngine.cpp RecordingConfig.cpp LIBS core
        LABELS tsan asan)
    jx_add_qtest(test_ConverterRun SOURCES test_ConverterRun.cpp FakeEngine.cpp RecordingConfig.cpp LIBS core
        LABELS tsan asan)
    # Compares two wall times of one run, so it runs alone.
    jx_add_qtest(test_QMultiConvertControllerParallel SOURCES test_QMultiConvertControllerParallel.cpp LIBS core
        MEDIA SERIAL TIMEOUT 400)
endif()
