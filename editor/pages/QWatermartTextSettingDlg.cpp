/*
 * Plugs the watermark's text into the shared text style dialog through a pair of read and write
 * hooks. Each hook fetches the layer from the edit settings anew, so this class holds no copy that
 * could go stale between calls.
 */
#include "editor/pages/QWatermartTextSettingDlg.h"

#include "editor/QVideoEditingSettings.h"
#include "toolkit_b/controls/QBQBaseButton.h"

#include <QCloseEvent>

QWatermartTextSettingDlg::QWatermartTextSettingDlg(QWidget* parent)
    : QTextStyleSettingDlg(parent, 64, 10)
{
    setObjectName(QStringLiteral("QWatermartTextSettingDlg"));
    // Every change is in the model already: all three just close.
    for (QBQBaseButton* b : {m_btnClose, m_btnOK, m_btnCancel})
        connect(b, &QBQBaseButton::clicked, this, &QWidget::close);
}

bool QWatermartTextSettingDlg::readLook(VETextLook& look) const
{
    // Without settings attached, look is left untouched and false is returned.
    if (!m_pEditSettings)
        return false;
    VEWatermarkSettings layer;
    m_pEditSettings->getWatermarkSettings(layer);
    look.readFrom(layer.text);
    return true;
}

void QWatermartTextSettingDlg::writeLook(const VETextLook& look)
{
    if (!m_pEditSettings)
        return;
    // The setter takes a whole layer, so the current one is fetched first and only its text
    // changed; a fresh one would carry default values for the rest.
    VEWatermarkSettings layer;
    m_pEditSettings->getWatermarkSettings(layer);
    look.writeTo(layer.text);
    // Measured, on the preview render: the watermark frame follows the text.
    m_pEditSettings->setWatermarkSettings(layer, true, false);
}

void QWatermartTextSettingDlg::closeEvent(QCloseEvent* event)
{
    emit emitDlgClose();
    QTextStyleSettingDlg::closeEvent(event);
}
