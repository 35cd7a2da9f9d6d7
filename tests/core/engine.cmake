# The edit record, encode parameters, codec tables, worker thread and the
# converter engine.
jx_add_qtest(test_VEEditConfig SOURCES test_VEEditConfig.cpp LIBS core LABELS asan)
jx_add_qtest(test_CAVEncodeParam SOURCES test_CAVEncodeParam.cpp LIBS core LABELS asan)
jx_add_qtest(test_BQAVCodecAnalysis SOURCES test_BQAVCodecAnalysis.cpp LIBS core)
jx_add_qtest(test_QUtilThread SOURCES test_QUtilThread.cpp LIBS core LABELS tsan asan)
# The settings calls are recorded by a stand-in, not made on the library.
jx_add_qtest(test_BQConfigManager SOURCES test_BQConfigManager.cpp RecordingConfig.cpp LIBS core LABELS asan)
# The engine's logic against a scripted stand-in of the library.
jx_add_qtest(test_CAVConverter SOURCES test_CAVConverter.cpp FakeEngine.cpp RecordingConfig.cpp LIBS core
    LABELS tsan asan)
# The engine on real media through the real library.
jx_add_qtest(test_CAVConverterMedia SOURCES test_CAVConverterMedia.cpp LIBS core MEDIA TIMEOUT 240
    LABELS asan tsan)
# Overlays of the edit record in a real conversion (drawn with QtGui).
jx_add_qtest(test_CAVConverterWatermark SOURCES test_CAVConverterWatermark.cpp LIBS core Qt5::Gui MEDIA TIMEOUT 240)
# The watching thread of a running conversion stays nearly idle.
jx_add_qtest(test_CAVConverterCpu SOURCES test_CAVConverterCpu.cpp LIBS core MEDIA TIMEOUT 240)
# Merges on real media.
jx_add_qtest(test_CAVConverterMerge SOURCES test_CAVConverterMerge.cpp LIBS core MEDIA TIMEOUT 240
    LABELS asan tsan)
