# Edited tags written into the outputs of real conversions by both drivers.
if(TARGET core)
    jx_add_qtest(test_QOutputTagWriter SOURCES test_QOutputTagWriter.cpp LIBS core MEDIA TIMEOUT 300
        LABELS tsan asan)
endif()
