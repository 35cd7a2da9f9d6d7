#pragma once

#include "toolkit_b/frame/QBQDialog.h"

class QBQBaseButton;
class QPlayerWidget;

// The stand-alone player dialog the history previews an output in. It
// toggles full screen and passes the bar's previous and next file buttons
// on as its own signals; the owner chooses the file.
class QPlayDlg : public QBQDialog
{
    Q_OBJECT
public:
    explicit QPlayDlg(QWidget* parent = nullptr);
    ~QPlayDlg() override;

    void setPlayFile(QString path);
    void setPlayFileName(QString name);
    void showCtrl(bool hideClose);

    QPlayerWidget* playerWidget() const { return m_player; }
    bool isFullScreenMode() const { return m_bFullScreen; }

    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnMax = nullptr;
    QBQBaseButton* m_btnClose = nullptr;

signals:
    void emitPreFile();
    void emitNextFile();

public slots:
    void OnBtnClose();
    void OnFullScreen();

protected:
    void setFrameGeomtry(QMouseEvent* event) override;
    void resetControlLocation() override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Init();
    void InitDlg();
    void replaceOverlays();

    QPlayerWidget* m_player = nullptr;
    bool m_bFullScreen = false;
};
