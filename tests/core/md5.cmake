jx_add_qtest(test_MD5 SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_MD5.cpp LIBS core)
