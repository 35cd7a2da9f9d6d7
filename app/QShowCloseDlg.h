#pragma once

#include <QLabel>

#include "app/Ui_QShowCloseDlg.h"
#include "toolkit_a/QNinePointsImageDialog.h"

// Asks, when the main window is closed, whether to exit or minimise and
// whether to ask again. It stores nothing: the main window acts on the answer.
class QShowCloseDlg : public QNinePointsImageDialog, public Ui::QShowCloseDlg
{
    Q_OBJECT
public:
    explicit QShowCloseDlg(QWidget* parent = nullptr);

    bool isNoShowThisDlg() const;
    bool isCloseDlg() const;
    // Says above the choices that a conversion runs and that Exit stops it.
    void setConverting(bool converting);

public slots:
    void OnClickRadio();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitCtrl();
    void placeControls();

    QLabel* m_labRunning = nullptr;
};
