#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "common/AttributeSetting.h"
#include "convertlist/QConvertMouseState.h"
#include "convertlist/QDragMouseState.h"
#include "convertlist/Ui_VideoConvertBar.h"
#include "core/QConvertState.h"
#include "core/VEEditConfig.h"

class BqVideoConvertItem;
class QBQScrollBar;
class QDrag;

// One row of the conversion list, bound to one item of the process-wide
// list: thumbnail, name, duration, output size and format, the track lists,
// renaming, and the mouse signals the row manager keeps the selection and
// the order with. Rows are rebound after a reorder, never moved.
class VideoConvertBar : public QWidget, public Ui::VideoConvertBar
{
    Q_OBJECT
public:
    explicit VideoConvertBar(QWidget* parent = nullptr);
    ~VideoConvertBar() override;

    void setVideoItemInfo(BqVideoConvertItem* item);
    void updateItemInfo(BqVideoConvertItem* item);

    static QString timeToQString(unsigned long long microseconds);
    // The cache file of a source's thumbnail: <app data>/Temp/<md5 of path>.<ext>.
    static QString getThumbnailPath(const QString& source, const QString& ext);

    void setConvertState(QConvertState state);
    void setMouseState(QConvertMouseState state);
    QConvertMouseState getMouseState() const { return m_mouseState; }
    QDragMouseState getDragState() const { return m_dragState; }

    BqVideoConvertItem* getVideoItemInfo() const { return m_pVideoItem; }
    QString getVideoName() const;
    QString getVideoPath() const;
    QString getOutputPath() const;
    int getIndex() const;
    QString durationText() const { return m_strDuration; }
    QString formatText() const { return m_strFormat; }
    QString resolutionText() const { return m_strResolution; }
    QString thumbPath() const { return m_strThumbPath; }

    void retranslateUi();
    static void ReleaseResources();
    void RefreshBtn(QImage& strip, QRect part, QBQBaseButton* button);
    void resetIconImage();
    void removeOutPutDir();

    // Inserts or removes "All Audio" and "All Subtitle" at position 1.
    void formatChangedToCombox(bool lossless);

    // The process-wide images every row shares, loaded by the first row.
    static QImage* g_btnEditImage;
    static QImage* g_btnEditTImage;
    static QImage* g_btnMarkImage;
    static QImage* g_btnCloseImage;

public slots:
    void updateBar();
    void UpdateDataCombox();
    void UpdateCombox();
    void setProgress(double value);
    void ConvertStateUpdateUI();
    void AudioCheckClick(int index);
    void SubtlCheckClick(int index);
    void AudioCheckChange(int index, int state);
    void SubtlCheckChange(int index, int state);
    void AudioSelChange(int index);
    void SubtlSelChange(int index);
    void OnBtnEditName();
    void ChangeName();
    void OnBtnDelete();
    void OnBtnEdit();

signals:
    void emitMousePress();
    void emitMouseEnter();
    void emitMouseRelease();
    void emitMouseShiftPress();
    void emitMouseCtrlPress();
    void emitMouseDoublePress();
    void emitDelete();
    void emitEdit();
    void emitPlayer();
    void emitshowTreeMenu();
    void emitRepaint();
    void emitFromInsertTo(int from, int to, QDragMouseState state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitCombox();
    void installScrollBar(QCheckboxCombobox* combo);
    void InitComboxList(const VEEditConfig& settings);
    void fillAudio(const VEEditConfig& settings);
    void fillSubtitle(const VEEditConfig& settings);
    void connectCombos(bool on);
    void layoutName();
    void RefreshLocation();
    void resetStaticControls(int state);
    void drawIconText(QPainter& painter, int state);
    void drawDrapLine(QPainter& painter);
    void setThumbnail();
    void storeThumbnail(BqVideoConvertItem* listed);
    void setHoverButtonsVisible(bool visible);
    QDragMouseState dropStateAt(QPoint pos) const;
    // The entry's track record index, or -1 for a fixed entry.
    static int trackOf(const QCheckboxCombobox* combo, int index);
    // 0 no track entry checked, 1 all of them (or none exist), 2 some.
    static int trackSummary(const QCheckboxCombobox* combo, int first);
    static bool markTrackChecks(QCheckboxCombobox* combo, int index, int& type, int& trackIndex);

    BqVideoConvertItem* m_pVideoItem = nullptr;
    int m_nIndex = -1;
    QString m_strThumbPath;
    QConvertMouseState m_mouseState = QConvertMouseState_Normal;
    // A view takes its scroll bar over, so each popup gets its own; guarded
    // in case a popup goes first.
    QPointer<QBQScrollBar> m_pComboScrollBar;
    QPointer<QBQScrollBar> m_pSubtitleScrollBar;
    QString m_strDuration;
    QString m_strFormat;
    QString m_strResolution;
    bool m_bDragReady = false;
    QPoint m_dragStartPos;
    QDragMouseState m_dragState = QDragMouseState_None;
    int m_nButtonHalf = -1; // strip half the rename and edit buttons show
};
