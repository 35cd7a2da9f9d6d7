/*
 * Asks a fixed-size question with three answers that come back as the result of exec(): closing
 * gives 0, Move 1 and Delete 2. The constructor builds the controls and places them once.
 * setMsgText and each paint place them again, because the label's position depends on the width of
 * its text.
 */
#include "app/AskMessageDlg.h"

#include "appstyle/QInitCtrlStyle.h"
#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"

#include <QPalette>

namespace {

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

} // namespace

AskMessageDlg::AskMessageDlg(QWidget* parent)
    : QBQDialog(parent)
{
    setupUi(this);
    Init();
    InitCtrl();
    placeControls();
}

void AskMessageDlg::Init()
{
    QInitCtrlStyle::InitBg1(this);
    // The product name is not translated.
    setDlgTitle(QStringLiteral("Veltrano Video Converter"));
    setFixedSize(390, 175);
}

void AskMessageDlg::InitCtrl()
{
    m_btnClose->setButtonImage(resource("/image/btn_close.png"), true);
    m_btnMin->setButtonImage(resource("/image/btn_min.png"), true);
    m_btnMax->setButtonImage(resource("/image/btn_max.png"), true);
    m_btnMin->setEnabled(false);
    m_btnMax->setEnabled(false);
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);

    m_labMsg->setText(m_msgText);
    m_labMsg->move(40, 60);

    QInitCtrlStyle::InitBQButton1(m_btnCancel, 81, 24);
    QInitCtrlStyle::InitBQButton1(m_btnMove, 80, 24);
    QInitCtrlStyle::InitBQButton1(m_btnDelete, 80, 24);
    m_btnCancel->setText(tr("Cancel"));
    m_btnMove->setText(tr("Move files"));
    m_btnDelete->setText(tr("Delete files"));

    const int language = QConverterOperate::getLanguageType();
    // Types 2, 3 and 4 get wider buttons and a smaller font. placeControls works from the real
    // widths: in the 390 pixel dialog a 110 wide Move button starts at 252 and Delete at 126.
    const bool wide = language == 2 || language == 3 || language == 4;
    for (QBQBaseButton* button : {m_btnDelete, m_btnMove}) {
        button->resize(wide ? 110 : 80, 24);
        QInitCtrlStyle::InitFont(button, wide ? 10 : 12);
    }

    QPalette palette;
    palette.setColor(QPalette::All, QPalette::WindowText, QColor(0xD6, 0xD6, 0xD6));
    m_labMsg->setPalette(palette);
    QInitCtrlStyle::InitFont(m_labMsg, 12);

    connect(m_btnCancel, &QPushButton::clicked, this, &QWidget::close);
    // accept() ends the dialog with 1, the value of MoveFiles.
    connect(m_btnMove, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnDelete, &QPushButton::clicked, this, &AskMessageDlg::OnBtnDeleted);
}

void AskMessageDlg::setMsgText(QString text)
{
    m_msgText = text;
    m_labMsg->setText(text);
    // The label must have its new width before placeControls centres it.
    m_labMsg->adjustSize();
    placeControls();
}

void AskMessageDlg::OnBtnDeleted()
{
    done(DeleteFiles);
}

void AskMessageDlg::placeControls()
{
    const int W = width();
    const int H = height();
    m_labMsg->move((W - m_labMsg->width()) / 2, 60);
    // Centres a control in a 50 pixel band that starts 58 above the bottom: with H 175 and a
    // height of 24 that is 117 + 13 = 130.
    auto bandTop = [H](const QWidget* w) { return H - 58 + (50 - w->height()) / 2; };
    m_btnCancel->move(28, bandTop(m_btnCancel));
    m_btnMove->move(W - 28 - m_btnMove->width(), bandTop(m_btnMove));
    m_btnDelete->move(m_btnMove->x() - 16 - m_btnDelete->width(), bandTop(m_btnDelete));
    m_btnClose->move(18, 13);
    m_btnMin->move(m_btnClose->x() + m_btnClose->width() + 8, 13);
    m_btnMax->move(m_btnMin->x() + m_btnMin->width() + 8, 13);
}

void AskMessageDlg::paintEvent(QPaintEvent* event)
{
    QBQDialog::paintEvent(event);
    placeControls();
}
