# List items: probing, naming, segments and encode parameters; the list manager.
if(TARGET core)
    jx_add_qtest(test_BQLanguageTable SOURCES test_BQLanguageTable.cpp LIBS core)
    jx_add_qtest(test_OutputNaming SOURCES test_OutputNaming.cpp LIBS core)
    jx_add_qtest(test_SplitPlan SOURCES test_SplitPlan.cpp LIBS core)
    jx_add_qtest(test_BqVideoConvertItem SOURCES test_BqVideoConvertItem.cpp LIBS core LABELS asan)
    jx_add_qtest(test_BqVideoConvertItemProbe SOURCES test_BqVideoConvertItemProbe.cpp LIBS core MEDIA
        LABELS asan)
    # The worker appends while the test reads, as the import does: also
    # run under ThreadSanitizer.
    jx_add_qtest(test_BqVideoConvertManager SOURCES test_BqVideoConvertManager.cpp LIBS core LABELS asan tsan)
endif()
