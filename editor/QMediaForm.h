#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "core/VECropSettings.h"
#include "core/VEWatermarkSettings.h"

class BQPlayerManager;
class QAudioDataWidget;
class QMediaBorderFrame;
class QMediaElementWindow;

// The editor's preview area: the original picture on the left with the crop
// overlay, the edited preview on the right with the watermark overlay, and a
// bar view instead of both for sources without video. The editor's page
// index (operation type) decides what is shown.
class QMediaForm : public QWidget
{
    Q_OBJECT
public:
    explicit QMediaForm(QWidget* parent = nullptr);
    QMediaForm(BQPlayerManager* player, QWidget* parent);
    ~QMediaForm() override;

    void setPlayerManager(BQPlayerManager* player);
    void setOperationType(int type);
    void resetBorderFrameLocation();
    void hiddenBorderFrame();
    void setBoiderFrameSize(VECropSettings crop);
    void setBoiderFrameRect(QRect picture, VECropSettings crop);
    void setBoiderFrameRect(QRect picture, VEWatermarkSettings layer);

    // For the editor window and tests.
    int operationType() const { return m_nOperationType; }
    bool haveVideo() const { return m_bHaveVideo; }
    QAudioDataWidget* audioWidget() const { return m_pAudioWidget; }
    QMediaElementWindow* originalWindow() const { return m_pOriginalWindow; }
    QMediaElementWindow* previewWindow() const { return m_pPreviewWindow; }
    QMediaBorderFrame* cropBorderFrame() const { return m_pCropBorderFrame; }
    QMediaBorderFrame* watermarkBorderFrame() const { return m_pWatermarkBorderFrame; }

private slots:
    void isHaveVideo(bool flag);
    void audioData(unsigned char* data, int sps);
    void playerChange();
    void CropAreaChange(VECropSettings cropSettings);
    void originalVideoElementSizeChange(QRect rect);
    void previewVideoElementSizeChange(QRect rect);
    void watermarkRectChange(VEWatermarkSettings watermarkSettings, int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void applyVisibility();

    bool m_bHaveVideo = true;
    int m_nOperationType = 0;
    QAudioDataWidget* m_pAudioWidget = nullptr;
    QMediaElementWindow* m_pOriginalWindow = nullptr;
    QMediaElementWindow* m_pPreviewWindow = nullptr;
    QMediaBorderFrame* m_pCropBorderFrame = nullptr;
    QMediaBorderFrame* m_pWatermarkBorderFrame = nullptr;
    QPointer<BQPlayerManager> m_pPlayerManager;
};
