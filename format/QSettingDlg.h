#pragma once

#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>

#include "common/AttributeSetting.h"
#include "common/FormatAllInfo.h"
#include "common/QualitySet.h"
#include "format/VideoQuality.h"

class QCustomComboBox;
class QLabel;
class QPlistRead;
class QTextImageButton;

// The advanced settings panel of the format dialog: a Video and an Audio
// tab whose eight combos offer the current profile's values, the quality
// presets, and the per-format saved custom sets. It turns the choices into
// the process-wide encode record that every conversion reads.
class QSettingDlg : public QWidget
{
    Q_OBJECT

public:
    explicit QSettingDlg(QWidget* parent = nullptr);
    ~QSettingDlg() override;

    // The process-wide encode record (common/AttributeSetting.h).
    static AttributeSetting* m_attributeSetting;

    void setFormatInfoToCtrl(FormatAllInfo* info);
    void setFormatInfoToCtrlLossLess(FormatAllInfo* info);
    static QString getChannelName(QString value);

    void setVideoQuality(VideoQuality quality);
    bool SetDefaultValue(QString formatId);
    void OnOkSet();
    void setAttributeSetting();
    static void setFormatMode(bool lossless);
    VideoQuality getChangeQuality() const { return m_changeQuality; }
    void retranslateUi();

    // Packs the eight combo indices into value, four bits each, video
    // encoder highest; ORs without clearing.
    void SaveCurrValue(int& value) const;
    void ResetValue();
    void ShowVideoSet(bool video);

    void setBgImage(QString path);
    void setAudioDlgCtrl(bool audioOnly);
    void SetCustomValue(QualitySet* set);
    static void PrintValueText();

public slots:
    void OnClickVideo();
    void OnClickAudio();
    void OnClickDefault();
    void CmbItemChange(int index);

signals:
    void emitIsCustomized(bool customized);
    void emitChangeText(VideoQuality quality);

protected:
    void paintEvent(QPaintEvent* event) override;

public:
    // The form.
    QTextImageButton* m_btnVideo = nullptr;
    QTextImageButton* m_btnAudio = nullptr;
    QTextImageButton* m_btnDefault = nullptr;
    QLabel* m_labVideoEncoder = nullptr;
    QCustomComboBox* m_cmbVideoEncoder = nullptr;
    QLabel* m_labResolution = nullptr;
    QCustomComboBox* m_cmbResolution = nullptr;
    QLabel* m_labFrameRate = nullptr;
    QCustomComboBox* m_cmbFrameRate = nullptr;
    QLabel* m_labVideoBitRate = nullptr;
    QCustomComboBox* m_cmbVideoBitRate = nullptr;
    QLabel* m_labAudioEncoder = nullptr;
    QCustomComboBox* m_cmbAudioEncoder = nullptr;
    QLabel* m_labChannel = nullptr;
    QCustomComboBox* m_cmbChannel = nullptr;
    QLabel* m_labSampleRate = nullptr;
    QCustomComboBox* m_cmbSampleRate = nullptr;
    QLabel* m_labAudioBitRate = nullptr;
    QCustomComboBox* m_cmbAudioBitRate = nullptr;

private:
    void setupUi();
    void initCombo(QCustomComboBox* combo);
    void fillCombos(FormatAllInfo* info, QPlistRead* names);
    void getDefaultChagen();
    void setCheckValue();
    // Picks in each combo the item that shows value (or, for the encoders
    // and the channel, whose key is value); no match keeps the selection.
    void selectValues(const QualitySet& set);
    void requery(const QString& videoEncoder, const QString& resolution, const QString& audioEncoder,
                 const QString& channel);
    QVector<int> currentIndices() const;
    void recordPreset();
    QList<QCustomComboBox*> combos() const;
    static QPlistRead* normalReader();
    static QPlistRead* losslessReader();

    QImage m_bgImage;
    bool m_bOnlyAudio = false;
    QString m_strCategory;
    QString m_strFormatId;
    bool m_bFirstShow = true;
    bool m_bVideoShown = true;
    QString m_strHighQuality;
    QualitySet m_currentSet;
    // Valid only until the reader that made it answers its next query.
    FormatAllInfo* m_formatInfo = nullptr;
    QString m_lastVideoEncoder;
    QString m_lastResolution;
    QString m_lastAudioEncoder;
    QString m_lastChannel;
    VideoQuality m_quality = VideoQuality_HighQuality;
    VideoQuality m_changeQuality = VideoQuality_HighQuality;
    int m_presetIndices = 0;
    // The indices themselves: lists longer than 15 entries make packed
    // values collide.
    QVector<int> m_presetIndexList;
    // The combos were filled from the high-speed catalogue.
    bool m_bLosslessProfile = false;
};
