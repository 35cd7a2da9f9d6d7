#pragma once

#include <QList>
#include <QRect>

#include "toolkit_b/frame/QBQWidget.h"

class QMediaDashedFrame;
class QMouseEvent;

// Transparent overlay laid over one preview surface: one main dashed frame
// (the crop rectangle, placed relative to the picture rectangle) and a list
// of further dashed frames (the watermark boxes). Its mouse events become
// signals, which the panel routes to the preview player.
class QMediaBorderFrame : public QBQWidget
{
    Q_OBJECT
public:
    explicit QMediaBorderFrame(QWidget* parent = nullptr);
    ~QMediaBorderFrame() override;

    void setDashedFrame(QRect rect, bool isVideoRect);
    void setVideoDashedFrame(QRect rect);
    QRect getVideoDashedFrame() const;
    void addDashFrameItem(QRect rect);
    void setDashedFrameRect(QMediaDashedFrame* frame, QRect rect);
    void setDashFrameItemForList(QRect rect, int index);
    void setDashFrameItemShow(int index, bool show);
    bool isValid(int index) const;

    // For the panel and tests.
    QMediaDashedFrame* videoDashedFrame() const { return m_pVideoDashedFrame; }
    QMediaDashedFrame* dashFrameItem(int index) const { return isValid(index) ? m_listDashFrame.at(index) : nullptr; }
    int dashFrameCount() const { return m_listDashFrame.size(); }

signals:
    void emitMouseMoveEvent(QMouseEvent* event);
    void emitMousePressEvent(QMouseEvent* event);
    void emitMouseReleaseEvent(QMouseEvent* event);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QMediaDashedFrame* newFrame(bool centre);

    QMediaDashedFrame* m_pVideoDashedFrame = nullptr;
    QRect m_rcVideo;
    QList<QMediaDashedFrame*> m_listDashFrame;
};
