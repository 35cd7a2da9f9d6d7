#pragma once

#include <QSizeF>
#include <QString>
#include <QWidget>

#include "core/VECropSettings.h"
#include "editor/pages/Ui_QAdjustOperationForm.h"

class QTimer;
class QVideoEditingSettings;

// The editor's geometry page: quarter turns, flips, the displayed aspect
// ratio and the crop size in source pixels. Every change goes straight into
// the model's crop record; the size fields show what the player applied.
class QAdjustOperationForm : public QWidget, public Ui::QAdjustOperationForm
{
    Q_OBJECT
public:
    explicit QAdjustOperationForm(QWidget* parent = nullptr);
    QAdjustOperationForm(QVideoEditingSettings* settings, QWidget* parent);

    void setEditSettings(QVideoEditingSettings* settings);
    void setCropAreaSize(QSizeF size);
    // Applies at once a size typed less than the delay ago.
    void saveEditingSettings();
    void setAspectRatio(int index);

    bool isCropTimerActive() const;
    // Source side in pixels for a crop fraction, rounded down to even, at least 2.
    static int cropSide(double fraction, int side);
    // The player shows the pan-scan rectangle instead of the crop rectangle.
    static bool isPaddedPanScan(const VECropSettings& settings);

signals:
    void emitApplyToAll();

public slots:
    void aspectRatioChanged(int index);
    void onRotate_R_90();
    void onRotate_L_90();
    void onFlipH();
    void onFlipV();
    void cropAreaChanged(QString text);
    void cropAreaChangedW(QString text);
    void cropAreaChangedH(QString text);
    void cropAreaChange(VECropSettings settings);
    void reset();
    void loadingSetting();
    void wideTimer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initControls();
    void widthChanged(int width);
    void heightChanged(int height);
    void rotate(int plain, int mirrored);
    void typed(int widthEdited);

    QVideoEditingSettings* m_pEditSettings = nullptr;
    bool m_bLoaded = false;
    QTimer* m_pCropTimer = nullptr;
    int m_bWidthEdited = 0;
};
