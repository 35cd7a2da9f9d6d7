# List items: probing, naming, segments and encode parameters; the list manager.
if(TARGET core)
    jx_add_qtest(test_BQLanguageTable SOURCES test_BQLanguageTable.cpp LIBS core)
endif()
