#pragma once

#include "toolkit_b/frame/QBQDialog.h"

#include <QMargins>
#include <QRect>

class PlayerSurface;
class QBQBaseButton;

// What both player dialogs share around their player: the title buttons,
// full screen and Escape, where the player sits and when its overlays (the
// bar and the name strip, windows of their own) follow it.
class QPlayerDlgBase : public QBQDialog
{
    Q_OBJECT
public:
    explicit QPlayerDlgBase(QWidget* parent = nullptr);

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
    // The player widget, and its frame inside a normal window.
    void setSurface(QWidget* widget, PlayerSurface* surface, QMargins frame);

    void setFrameGeomtry(QMouseEvent* event) override;
    void resetControlLocation() override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void replaceOverlays();

    QWidget* m_surfaceWidget = nullptr;
    PlayerSurface* m_surface = nullptr;
    QMargins m_frame;
    QRect m_normalGeometry;
    bool m_bFullScreen = false;
};
