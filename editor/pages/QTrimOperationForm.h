/*
 * Gives an owner a page that reports trim requests and takes playback state back. The owner passes
 * the model to setEditSettings and then calls loadingSetting, since setting the pointer alone
 * fills nothing. User actions leave through the signals, with handle positions as fractions and
 * times in microseconds. The playback slots only change what the page shows and emit nothing
 * themselves.
 */
#pragma once

#include <QWidget>

#include <cstdint>

class QBQBaseButton;
class QBQScrollBar;
class QCheckboxCombobox;
class QLabel;
class QVEDualSlider;
class QVideoEditingSettings;
struct VEChapterItem;

// The editor's first page: cuts the item to a time range with a three-handle
// slider, frame steps, section play and the source's chapters. It never
// drives the player itself; the editor wires its signals to the player.
class QTrimOperationForm : public QWidget
{
    Q_OBJECT
public:
    explicit QTrimOperationForm(QWidget* parent = nullptr);
    ~QTrimOperationForm() override;

    // The pointer is borrowed: the form never deletes it, so the model has to outlive its use
    // here. Null is allowed.
    void setEditSettings(QVideoEditingSettings* settings) { m_pEditSettings = settings; }
    void setDisableSnapshot(bool disable);
    void saveTrimTime();
    void trimDSliderEnable(bool on);

    static QString timeToString(uint64_t us);
    static QString timeToString2(uint64_t us);

    QBQBaseButton* m_btnSnapshot = nullptr;
    QBQBaseButton* m_btnSnapshotMenu = nullptr;
    QBQBaseButton* m_btnPrevious = nullptr;
    QBQBaseButton* m_btnNext = nullptr;
    QBQBaseButton* m_btnTrimPlay = nullptr;
    QBQBaseButton* m_btnTrimPause = nullptr;
    QBQBaseButton* m_btnTrimStop = nullptr;
    QBQBaseButton* m_btnTrim = nullptr;
    QBQBaseButton* m_btnReset = nullptr;
    QBQBaseButton* m_btnPlay = nullptr;
    QBQBaseButton* m_btnPause = nullptr;
    QVEDualSlider* m_TrimDSlider = nullptr;
    QLabel* m_lblTime = nullptr;
    QLabel* m_lblStartTime = nullptr;
    QLabel* m_lblEndTime = nullptr;
    QCheckboxCombobox* m_cbbChater = nullptr;

signals:
    // seek is true when the play head is not on the focused handle; f is that handle's position,
    // 1.0 being the far right.
    void emitPreviousStep(bool seek, float f);
    void emitNextStep(bool seek, float f);
    void emitTrimPlay(float fs, float fe);
    void emitTrimPause();
    void emitPause();
    void emitStop();
    void emitPlay();
    void emitSliderSendPlayProToPlay(double f);
    void emitSliderMousePress();
    void emitSliderMouseRelease();
    void emitSnapshot();
    void emitSnapshotMenu();
    // Sent when the item has no chapters; otherwise emitTrimChapter carries the range.
    void emitTrim(uint64_t start, uint64_t end);
    void emitTrimChapter(uint64_t start, uint64_t end);
    void emitReset();

public slots:
    void showPlayOrPause(bool playing);
    void showTrimPlayOrPause(bool playing);
    void setTime(QString text);
    void setPlayProcess(double p);
    void playFinish();
    void setStartEndProgressValue(float pct);
    void trimTimeChange(uint64_t start, uint64_t end);
    void startProgressValue(double f);
    void endProgressValue(double f);
    void onPrevious();
    void onNext();
    void onTrimPlay();
    void onTrimPause();
    void onBtnPlay();
    void onBtnPause();
    void onBtnStop();
    void onTrim();
    void onReset();
    void loadingSetting();
    void chapterSelectedChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBQBaseButton* makeButton(const char* name, const char* image, const QString& tip);
    void updateLocation();
    // Sets the handles to 0 and 100 percent and gives the start handle the focus.
    void handlesHome();
    // Sets the current-range entry of the model's own list and item 0 of the box.
    void setCurrentEntry(uint64_t start, uint64_t end);
    static QString chapterLabel(const VEChapterItem& item);

    QVideoEditingSettings* m_pEditSettings = nullptr;
    QBQScrollBar* m_scrollBar = nullptr;
    // True while the box's index changes reach chapterSelectedChanged. onTrim and onReset rely on
    // it to decide who emits.
    bool m_boxConnected = false;
};
