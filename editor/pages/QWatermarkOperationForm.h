#pragma once

#include <QString>
#include <QWidget>

#include "editor/pages/Ui_QWatermarkOperationForm.h"

class QBQScrollBar;
class QTimer;
class QVideoEditingSettings;

// The editor's watermark page: the user's own image and line of text on the
// picture, each with its transparency. Every change goes straight into the
// model's user watermark layer, which the preview draws.
class QWatermarkOperationForm : public QWidget, public Ui::QWatermarkOperationForm
{
    Q_OBJECT
public:
    explicit QWatermarkOperationForm(QWidget* parent = nullptr);
    ~QWatermarkOperationForm() override;

    void setEditSettings(QVideoEditingSettings* settings) { m_pEditSettings = settings; }

    static QString imageFilter();
    // Decodes the file as the renderer will; a file it cannot draw is no watermark.
    static bool isUsableImage(const QString& path);
    // The three conversions between slider, alpha and percentage text.
    static int alphaFromFraction(double f) { return int(f * 255.0 + 0.5); }
    static int percentFromAlpha(int alpha) { return int(alpha / 2.55); }
    static int alphaFromPercent(int percent) { return int(percent * 2.55); }

    QBQScrollBar* textScrollBar() const { return m_pTextScrollBar; }

signals:
    void emitApplyToAll();
    void emitReset();
    void emitWatermartTextSetting();
    void emitOpenDlg(bool isShow);

public slots:
    void loadingSetting();
    void onSetAddWKImg();
    void onDeleteImage();
    void progressValue(double value);
    void wkTextEdited();
    void alphaTextEdited(QString text);
    void reset();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initControls();
    void showThumbnail(const QString& path);
    void measureUntilDrawn();

    QVideoEditingSettings* m_pEditSettings = nullptr;
    bool m_bLoaded = false;
    // Asks the preview for the watermark's drawn size until it has one.
    QTimer* m_measureTimer = nullptr;
    int m_measureTries = 0;
    QBQScrollBar* m_pTextScrollBar = nullptr;
};
