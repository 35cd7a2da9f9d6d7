#pragma once

#include "convertlist/Ui_QSaveFileDlg.h"
#include "toolkit_b/frame/QBQDialog.h"

// The merge-progress dialog: the output, the source being read, a bar and Cancel. The
// list page feeds it and deletes it when the merge has ended.
class QSaveFileDlg : public QBQDialog, public Ui::QSaveFileDlg
{
    Q_OBJECT
public:
    explicit QSaveFileDlg(QWidget* parent = nullptr);

    void setSumCount(int count) { m_sumCount = count; }
    int getSumCount() const { return m_sumCount; }
    void setProgressValue(float value);
    void setSaveCount(QString count);
    // The merged output after "Save file:".
    void setSaveFilename(QString name);
    // The source being read now, on the line below.
    void setReadingFilename(QString name);

signals:
    void emitCancel();

public slots:
    void onCancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initControl();
    void placeControls();

    int m_sumCount = 0;
    QLabel* m_lblReading = nullptr;
};
