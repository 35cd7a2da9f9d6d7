#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include "core/VEWatermarkSettings.h"
#include "editor/QFrameChunk.h"
#include "editor/pages/Ui_QEffectOperationForm.h"

class QBQScrollBar;
class QFrameChunkManager;
class QVideoEditingSettings;
class QVideoEffectManager;

// The number a slider shows for a fraction of its travel; the centre
// catches the positions just around it.
int getTextValue(double fraction);

// The editor's colour and overlay page: brightness, contrast, saturation
// and hue, an effect picture and a frame from the two catalogues. Every
// change goes straight into the model.
class QEffectOperationForm : public QWidget, public Ui::QEffectOperationForm
{
    Q_OBJECT
public:
    explicit QEffectOperationForm(QWidget* parent = nullptr);
    ~QEffectOperationForm() override;

    void setEditSettings(QVideoEditingSettings* settings) { m_pEditSettings = settings; }

    // Fills the image path, crop and mix mode of an effect layer for the
    // effect entry at index and the frame size.
    void getVideoEffectPath(int index, QSize size, VEWatermarkSettings& layer);
    // The picture of a frame entry for the frame size; empty when it has none.
    QString getVideoEffectPath(QFrameChunk* entry, QSize size);

    // The picture nearest the frame's ratio (-1 for an empty list).
    static int choosePicture(const QList<FrameInfoItem>& pictures, QSize size);
    // The part of a picture, scaled to cover the frame, that fills it.
    static VENormRect coverCrop(const FrameInfoItem& picture, QSize size);

    QFrameChunkManager* frameCatalogue() const { return m_frameChunkManager; }
    QVideoEffectManager* effectCatalogue() const { return m_videoEffectManager; }

    void initSlider(QBQBaseSlider* slider);
    void initLineEdit(QBQLineEdit* edit);
    void iniLabel(QLabel* label);

signals:
    void emitApplyToAll();

public slots:
    void loadingSetting();
    void reset();
    void selectedTag(int index);
    void progressValue(double fraction);
    void textEdited(QString text);
    void effectsListIndexChanged(int index);
    void frameListIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initControls();
    // Stores the colour record with one quantity set from a slider position.
    void applyPosition(QObject* control, int position);

    QFrameChunkManager* m_frameChunkManager = nullptr;
    QVideoEffectManager* m_videoEffectManager = nullptr;
    bool m_bLoaded = false;
    QBQScrollBar* m_effectsScrollBar = nullptr;
    QBQScrollBar* m_frameScrollBar = nullptr;
    QVideoEditingSettings* m_pEditSettings = nullptr;
};
