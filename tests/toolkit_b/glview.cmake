# The offscreen platform's GL context draws nothing under Xvfb; xcb does.
jx_add_qtest(test_QBQVideoShowWidget SOURCES test_QBQVideoShowWidget.cpp LIBS toolkit_b XVFB)
jx_add_qtest(test_QBQVideoShowQueue SOURCES test_QBQVideoShowQueue.cpp LIBS toolkit_b LABELS tsan)
set_property(TEST test_QBQVideoShowWidget APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=xcb")
