/*
 * Binds the shared text style dialog to the model's subtitle record, so that edits made in the
 * base class are read from and stored in that record.
 */
#include "editor/pages/QSubtitleSettingDlg.h"

#include "editor/QVideoEditingSettings.h"
#include "toolkit_b/controls/QBQBaseButton.h"

QSubtitleSettingDlg::QSubtitleSettingDlg(QWidget* parent)
    : QTextStyleSettingDlg(parent, 70, 6)
{
    setObjectName(QStringLiteral("QSubtitleSettingDlg"));
    m_btnOK->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
    connect(m_btnOK, &QBQBaseButton::clicked, this, &QDialog::accept);
    connect(m_btnCancel, &QBQBaseButton::clicked, this, &QWidget::close);
    connect(m_btnClose, &QBQBaseButton::clicked, this, &QWidget::close);
}

bool QSubtitleSettingDlg::readLook(VETextLook& look) const
{
    if (!m_pEditSettings)
        return false;
    VESubtitleSettings s;
    m_pEditSettings->getSubtitleSettings(s);
    look.readFrom(s);
    return true;
}

void QSubtitleSettingDlg::writeLook(const VETextLook& look)
{
    if (!m_pEditSettings)
        return;
    VESubtitleSettings s;
    // Starting from the current record keeps whatever fields a look does not carry, because the
    // setter is handed a complete record.
    m_pEditSettings->getSubtitleSettings(s);
    look.writeTo(s);
    m_pEditSettings->setSubtitleSettings(s);
}
