#pragma once

#include <QString>
#include <QWidget>

#include <string>

#include "core/VEAudioTagInfo.h"
#include "editor/pages/Ui_QAudioTagForm.h"

class QVideoEditingSettings;

// The editor's tag page: shows the item's tag record at its first show and
// writes every edit straight back into the model.
class QAudioTagForm : public QWidget, public Ui::QAudioTagForm
{
    Q_OBJECT
public:
    explicit QAudioTagForm(QWidget* parent = nullptr);

    void setEditSettings(QVideoEditingSettings* settings) { m_pEditSettings = settings; }
    // True when the model's record differs from the one read at the first show.
    bool audioTagInfoChange();
    QString getThumbnailPath() const { return m_thumbnailPath; }

    static void analysisTrackValue(QString value, QString& first, QString& second);
    static QString getDiscAndTrackStr(QString first, QString second);
    static void getYearForDate(QString& year, QString date);
    static QString charToQString(std::string& text);
    bool setTagImg(std::string bytes, int count);

    static QStringList genreList();
    // The folder every tag page's image dialog opens in.
    static QString imageDialogFolder() { return g_path; }
    static QString imageFilter();

public slots:
    void onTextChanged(QString text);
    void genreTextChanged(QString text);
    void onCommentsTextChanged();
    void setTagImage();
    void onDeleteImage();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initControls();
    void loadingSetting();
    // Reads the model's record, lets change alter it and stores it again.
    template <typename F>
    void updateRecord(F change);

    QVideoEditingSettings* m_pEditSettings = nullptr;
    bool m_bLoaded = false;
    QString m_thumbnailPath;
    VEAudioTagInfo m_loadedTagInfo;
    static QString g_path;
};
