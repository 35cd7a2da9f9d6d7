#pragma once

#include "core/VEEditConfig.h"
#include "toolkit_b/frame/QBQDialog.h"

class QBQBaseButton;
class QVEPlayerWidget;

// The edited-file player window: a list item played as it will come out.
// Previous and next go to the owner as signals; it chooses the file.
class QVEPlayerDlg : public QBQDialog
{
    Q_OBJECT
public:
    explicit QVEPlayerDlg(QWidget* parent = nullptr);
    ~QVEPlayerDlg() override;

    void setVideoFile(QString path, VEEditConfig config, unsigned int width, unsigned int height);
    void setPlayFileName(QString name);
    void showCtrl(bool hideClose);

    QVEPlayerWidget* playerWidget() const { return m_player; }
    bool isFullScreenMode() const { return m_bFullScreen; }

    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQBaseButton* m_btnMax = nullptr;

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
    void replaceOverlays();

    QVEPlayerWidget* m_player = nullptr;
    bool m_bFullScreen = false;
};
