/*
 * Adapts the inherited player bar to the editor by choosing its images, restyling the time label
 * and hiding the buttons the editor does not offer.
 */
#include "editor/QVEPlayBtnWidget.h"

#include "editor/QVEInitCtrlStyle.h"
#include "toolkit_b/controls/QBQBaseButton.h"

#include <QLabel>

QVEPlayBtnWidget::QVEPlayBtnWidget(QWidget* parent)
    : PlayBtnWidget(parent, Variant{QStringLiteral("/VEditSource/PlayerImage/"), false, false})
{
    QVEInitCtrlStyle::SetFont(m_timeLabel, 11);
    QVEInitCtrlStyle::SetPalette(m_timeLabel, QPalette::WindowText, QColor(214, 214, 214));
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget* w :
         {static_cast<QWidget*>(m_btnPause), static_cast<QWidget*>(m_btnBack), static_cast<QWidget*>(m_btnFast),
          static_cast<QWidget*>(m_btnTrack), static_cast<QWidget*>(m_btnMute), static_cast<QWidget*>(m_btnNormalScreen),
          static_cast<QWidget*>(m_btnScale), static_cast<QWidget*>(m_btnWHSize)})
        w->hide();
}

// Deliberately empty override: the inherited reaction to this slot does not run here.
void QVEPlayBtnWidget::OnBtnSnapSetting()
{
}
