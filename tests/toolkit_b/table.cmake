jx_add_qtest(test_IBaseChunk SOURCES test_IBaseChunk.cpp LIBS toolkit_b LABELS asan)
jx_add_qtest(test_QBaseDetailsModel SOURCES test_QBaseDetailsModel.cpp LIBS toolkit_b)
jx_add_qtest(test_QBQTableView SOURCES test_QBQTableView.cpp LIBS toolkit_b)
