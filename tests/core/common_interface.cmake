jx_add_qtest(test_BqCommonInterface SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_BqCommonInterface.cpp LIBS core)
