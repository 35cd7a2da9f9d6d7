#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/VEEditConfig.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/Ui_QAudioOperationForm.h"

class QAudioEffectManager;
class QBQScrollBar;

// The editor's audio page: which of the source's audio tracks the item
// keeps, its volume, background music from a file and a sound effect from
// the audio-effect catalogue. Every change goes straight into the model.
class QAudioOperationForm : public QWidget, public Ui::QAudioOperationForm
{
    Q_OBJECT
public:
    // Roles of the track box's entries: the fixed entries carry 0 in
    // Qt::UserRole; a track entry carries its position in the model's track
    // list in TrackRole.
    enum
    {
        TrackRole = Qt::UserRole + 1
    };

    explicit QAudioOperationForm(QWidget* parent = nullptr);
    ~QAudioOperationForm() override;

    void setEditSettings(QVideoEditingSettings* settings);
    // Rebuilds the track box from the record; the box's connections stay as they are.
    void InitComboxList(VEEditConfig config);
    // Takes a music file as onSetBgVoice does with the file the user chose.
    void setBackgroundMusic(const QString& path);

    static QString musicFilter();
    QAudioEffectManager* effectManager() const { return m_effectManager; }

signals:
    void emitApplyToAll();

public slots:
    void onSetBgVoice();
    void onRepeat();
    void valuetextEdited(QString text);
    void progressValue(double f);
    void audioSelectedChanged(int index);
    void effectsCurrentIndexChanged(int index);
    void reset();
    void AudioCheckClick(int index);
    void AudioCheckChange(int index, int state);
    void AudioSelChange(int index);
    void loadingSetting();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initControls();
    void resetAudioComboxData(const VEEditConfig& config);
    void connectBox(bool on);
    int trackOf(int entry) const;
    // 0 none, 1 all, 2 some of the track boxes after the first two entries.
    int comboboxSelectState() const;
    void showVolume(int volume);

    // The window deletes the model before its pages.
    QPointer<QVideoEditingSettings> m_pEditSettings;
    bool m_bLoaded = false;
    bool m_boxConnected = false;
    QBQScrollBar* m_listScrollBar = nullptr;
    QBQScrollBar* m_effectScrollBar = nullptr;
    QAudioEffectManager* m_effectManager = nullptr;
};
