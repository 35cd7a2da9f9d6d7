# Skinned controls: check boxes, fields, progress and slider, combo boxes,
# menus, scroll bars, spin boxes and date-time edits.
jx_add_qtest(test_ControlsPanel SOURCES test_ControlsPanel.cpp ControlSkins.h LIBS toolkit_b XVFB)
set_property(TEST test_ControlsPanel APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=xcb")
