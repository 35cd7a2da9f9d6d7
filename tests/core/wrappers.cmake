jx_add_qtest(test_BQInfoClass SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_BQInfoClass.cpp LIBS core MEDIA LABELS asan)
jx_add_qtest(test_BQInfoManager SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_BQInfoManager.cpp LIBS core MEDIA LABELS asan)
jx_add_qtest(test_BQPlayerClass SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_BQPlayerClass.cpp LIBS core MEDIA LABELS asan)
