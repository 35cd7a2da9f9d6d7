#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/VEEditConfig.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/Ui_QSubtitleOperationForm.h"

class QBQScrollBar;

// The editor's subtitle page: which subtitle the item keeps (streams of the
// source, the closed captions or a side file) and where and how large it is
// drawn. In high-speed mode any number of streams can be kept; otherwise one
// subtitle is chosen. Every change goes straight into the model.
class QSubtitleOperationForm : public QWidget, public Ui::QSubtitleOperationForm
{
    Q_OBJECT
public:
    // Roles of the track box's entries: the fixed entries carry 0 in
    // Qt::UserRole; a track entry carries its position in the model's track
    // list in TrackRole (and its file path in Qt::UserRole).
    enum
    {
        TrackRole = Qt::UserRole + 1
    };

    explicit QSubtitleOperationForm(QWidget* parent = nullptr);
    ~QSubtitleOperationForm() override;

    void setEditSettings(QVideoEditingSettings* settings);
    // Rebuilds the track box from the record; the box's connections stay as they are.
    void InitComboxList(VEEditConfig config);
    // Adds a side file as onSetFamily does with the file the user chose.
    void addSubtitleFile(const QString& path);

    static QString subtitleFilter();
    // "Film.en (SRT)" for ".../Film.en.srt".
    static QString subtitleDisplayName(const QString& path);
    static int scaleToSlider(int percent);
    static int sliderToScale(double fraction);

signals:
    void emitApplyToAll();
    void emitAddSubtitleToCmb(QString, QString);
    void emitSubtitleSetting();

public slots:
    void loadingSetting();
    void SubtlCheckClick(int index);
    void SubtlCheckChange(int index, int state);
    void SubtlSelChange(int index);
    void subtitleSelectedChanged(int index);
    void onSetFamily();
    void progressValue(double f);
    void valueTextEdited(QString text);
    void onRadioButton();
    void reset();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void scaleEditingFinished();

private:
    void initControls();
    void resetSubtlComboxData(const VEEditConfig& config);
    void resetSubtlComboxDataLossless(const VEEditConfig& config);
    void resetSubtlComboxDataNoLossless(const VEEditConfig& config);
    void connectBox(bool on);
    // The record position an entry refers to, -1 for the fixed entries.
    int trackOf(int entry) const;
    // 0 none, 1 all, 2 some of the stream boxes after the first two entries.
    int comboboxSelectState() const;
    void sendSubtitleSettings();
    void showFamilyPath(const QString& path);

    // The window deletes the model before its pages.
    QPointer<QVideoEditingSettings> m_pEditSettings;
    bool m_bLoaded = false;
    bool m_boxConnected = false;
    QBQScrollBar* m_scrollBar = nullptr;
};
