jx_add_qtest(test_SkinScreenshots SOURCES test_SkinScreenshots.cpp LIBS toolkit_b XVFB)
set_property(TEST test_SkinScreenshots APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=xcb")
