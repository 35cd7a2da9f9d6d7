#pragma once

#include <QMouseEvent>
#include <QWidget>

class QBQBaseButton;
class QBQBaseSlider;
class QLabel;

// The thin play bar under the editor's preview on every tab but Trim: play,
// pause, stop, a progress slider over the play range, the time and the
// snapshot buttons. The editor wires it to the player.
class QPlayerOperationForm : public QWidget
{
    Q_OBJECT
public:
    explicit QPlayerOperationForm(QWidget* parent = nullptr);

    QBQBaseButton* m_btnPlay = nullptr;
    QBQBaseButton* m_btnPause = nullptr;
    QBQBaseButton* m_btnStop = nullptr;
    QBQBaseSlider* m_playProgress = nullptr;
    QLabel* m_lblTime = nullptr;
    QBQBaseButton* m_btnSnapshot = nullptr;
    QBQBaseButton* m_btnSnapshotMenu = nullptr;

signals:
    void emitProgressValue(double f);
    void emitPlay();
    void emitPause();
    void emitStop();
    void emitSnapshot();
    void emitSnapshotMenu();
    void emitSliderPress();
    void emitSliderRelease();

public slots:
    void onBtnPlay();
    void showPlayOrPause(bool playing);
    void onBtnPause();
    void onBtnStop();
    void setTime(QString text);
    void playFinish();
    void setPlayProcess(double p);
    void sliderPressEvent(QMouseEvent* event);
    void sliderReleaseEvent(QMouseEvent* event);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBQBaseButton* makeButton(const char* name, const char* image, const QString& tip);
    void updateLocation();
};
