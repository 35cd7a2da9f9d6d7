/*
 * Declares the snapshot settings dialog. The edited values live in the combo box and in
 * m_strSavePath, and reach the stored settings through onOk alone; closing any other way drops
 * them.
 */
#pragma once

#include "toolkit_b/frame/QBQDialog.h"

class QBQBaseButton;
class QBQComboBox;
class QBQLineEdit;
class QLabel;

// "Snapshot Setting": the picture format and folder of the editor's
// snapshots, kept in the snapshot settings file.
class QCaptureSettingDlg : public QBQDialog
{
    Q_OBJECT
public:
    explicit QCaptureSettingDlg(QWidget* parent = nullptr);

    void initCbbSuffix();
    void setSavePath();
    QString savePath() const { return m_strSavePath; }

    // The controls stay owned by the dialog; these pointers are valid as long as it lives.
    QBQComboBox* suffixCombo() const { return m_cbbSuffix; }
    QBQLineEdit* pathEdit() const { return m_editPath; }
    QBQBaseButton* okButton() const { return m_btnOk; }
    QBQBaseButton* cancelButton() const { return m_btnCancel; }
    QBQBaseButton* browseButton() const { return m_btnBrowse; }
    QBQBaseButton* closeButton() const { return m_btnClose; }

    void done(int result) override;

signals:
    // Sent once per showing, for OK and Cancel alike; use the dialog result to tell them apart.
    void emitDlgClose();

public slots:
    void onOpenPath();
    void onOk();

protected:
    // The folder chooser; empty when the user cancels it.
    virtual QString chooseFolder();
    void showEvent(QShowEvent* event) override;
    void resetControlLocation() override;

private:
    void showFolder(const QString& folder);

    QLabel* m_labelFormat = nullptr;
    QLabel* m_labelSaveTo = nullptr;
    QBQComboBox* m_cbbSuffix = nullptr;
    QBQLineEdit* m_editPath = nullptr;
    QBQBaseButton* m_btnBrowse = nullptr;
    QBQBaseButton* m_btnOk = nullptr;
    QBQBaseButton* m_btnCancel = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnMax = nullptr;
    // The folder as shown, with forward slashes when it came from the settings; not yet stored
    // until OK.
    QString m_strSavePath;
    // True once the close has been reported; showEvent clears it.
    bool m_bCloseSent = false;
};
