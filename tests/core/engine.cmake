# The edit record, encode parameters, codec tables, worker thread and the
# converter engine.
jx_add_qtest(test_VEEditConfig SOURCES test_VEEditConfig.cpp LIBS core LABELS asan)
jx_add_qtest(test_CAVEncodeParam SOURCES test_CAVEncodeParam.cpp LIBS core LABELS asan)
jx_add_qtest(test_BQAVCodecAnalysis SOURCES test_BQAVCodecAnalysis.cpp LIBS core)
jx_add_qtest(test_QUtilThread SOURCES test_QUtilThread.cpp LIBS core LABELS tsan asan)
