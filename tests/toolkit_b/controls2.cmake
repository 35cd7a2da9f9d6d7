# Skinned controls: check boxes, fields, progress and slider, combo boxes,
# menus, scroll bars, spin boxes and date-time edits.
jx_add_qtest(test_ControlsPanel SOURCES test_ControlsPanel.cpp ControlSkins.h LIBS toolkit_b XVFB)
set_property(TEST test_ControlsPanel APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=xcb")
jx_add_qtest(test_QBQCheckBox SOURCES test_QBQCheckBox.cpp LIBS toolkit_b)
jx_add_qtest(test_QBQLineEdit SOURCES test_QBQLineEdit.cpp LIBS toolkit_b)
jx_add_qtest(test_QBQBaseProgress SOURCES test_QBQBaseProgress.cpp LIBS toolkit_b)
jx_add_qtest(test_QBQComboBox SOURCES test_QBQComboBox.cpp LIBS toolkit_b)
jx_add_qtest(test_QBQMenu SOURCES test_QBQMenu.cpp LIBS toolkit_b)
jx_add_qtest(test_QBQSpinBox SOURCES test_QBQSpinBox.cpp LIBS toolkit_b)
