/*
 * Builds a frameless, fixed-size box whose labels are filled and sized once at construction and
 * positioned on painting. The constructor sets the frame and the size first, because InitCtrl
 * measures the room for text from width(). InitCtrl then sets texts, fonts and colours, and
 * paintEvent draws the logo and places the labels from the sizes InitCtrl left. A click on the
 * link ends in the configured home address being opened.
 */
#include "app/QAboutDlg.h"

#include "app/AppWebAddress.h"
#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "toolkit_a/QImageButton.h"

#include <QPainter>

namespace {

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

// A desktop with a large default font would push the line out of the fixed
// box: it then takes a smaller font until it fits in `room` pixels.
void fitWidth(QLabel* label, int room)
{
    label->adjustSize();
    QFont font = label->font();
    // Each pass takes one unit off the font and measures again, so a 15-point label tries 14, 13
    // and so on. It stops at size 6 even if the text is still wider than the room.
    while (label->width() > room) {
        // A QFont holds either a point or a pixel size and reports -1 for the other, so the unit
        // in use is the one to shrink.
        const bool points = font.pointSize() > 0;
        const int size = points ? font.pointSize() : font.pixelSize();
        if (size <= 6)
            break;
        points ? font.setPointSize(size - 1) : font.setPixelSize(size - 1);
        label->setFont(font);
        label->adjustSize();
    }
}

} // namespace

QAboutDlg::QAboutDlg(QWidget* parent)
    : QNinePointsImageDialog(parent)
{
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundImage(resource("/image/Common_bg/bg_2.png"), false);
    setTitleRect(QRect(0, 8, 0, 0));
    setTextPixelSize(12);
    setTitle(tr("About"));
    setTextColor(Qt::white);
    setMoveTop(30);
    const rectSize corner{80, 80};
    setGridViewInfo(corner, corner, corner, corner);
    setFixedSize(400, 250);
    InitCtrl();
}

void QAboutDlg::InitCtrl()
{
    addCloseBtn(resource("/image/btn_close.png"), true);
    // The button is there to connect and move only after addCloseBtn.
    connect(closeButton(), &QPushButton::clicked, this, &QWidget::close);
    closeButton()->move(16, 13);
    addMinBtn(resource("/image/btn_min.png"), true);
    addMaxBtn(resource("/image/btn_max.png"), true);

    m_labProject->setText(QStringLiteral("Veltrano Video Converter"));
    m_labProject->adjustSize();
    m_labVersion->setText(QStringLiteral("%1 %2").arg(tr("Version"), QStringLiteral("3.0.0")));
    m_labCopyright->setText(tr("Copyright %1 Veltrano. All rights reserved.").arg(QChar(0x00A9)));
    m_labVisit->setText(tr("Visit:"));
    m_labHome->setText(AppWebAddress::linkHtml(AppWebAddress::homeUrl(), "#D6D6D6"));
    // Without a configured home page there is nothing to visit.
    m_labVisit->setVisible(!AppWebAddress::homeUrl().isEmpty());

    // One font object is changed step by step and copied into each label, so the order of these
    // calls decides which label gets which size: 15 points for the name, 13 for the version and
    // link row.
    QFont font = m_labProject->font();
    font.setFamily(QStringLiteral("helvetica neue"));
    font.setPointSize(15);
    m_labProject->setFont(font);
    m_labProject->adjustSize();
    font.setPointSize(13);
    m_labVersion->setFont(font);
    m_labVisit->setFont(font);
    m_labHome->setFont(font);
    m_labVisit->adjustSize();
    m_labHome->adjustSize();
    if (QConverterOperate::getLanguageType() == 3) {
        font.setPixelSize(11);
        m_labCopyright->setFont(font);
    }

    fitWidth(m_labProject, width() - 120 - 10);
    fitWidth(m_labCopyright, width() - 50 - 10);

    QPalette palette = m_labProject->palette();
    palette.setColor(QPalette::WindowText, QColor(214, 214, 214));
    // The link label is left out because its colour, the same grey, is passed to linkHtml.
    for (QLabel* label : {m_labProject, m_labVersion, m_labVisit, m_labCopyright})
        label->setPalette(palette);

    connect(m_labHome, &QLabel::linkActivated, this, &QAboutDlg::OnClickHome);
}

void QAboutDlg::OnClickHome(QString)
{
    // The label's link is only shown; the configured address is what opens.
    AppWebAddress::open(this, AppWebAddress::homeUrl());
}

void QAboutDlg::paintEvent(QPaintEvent* event)
{
    // The base paints first so that the logo lands on top of the background.
    QNinePointsImageDialog::paintEvent(event);
    QImage logo(resource("/image/Common_bg/no_title_logo.png"));
    if (!logo.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The aspect ratio is kept inside 60 by 60, so a 120 by 60 image is drawn as 60 by 30.
        painter.drawImage(QPoint(50, 75), logo.scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    m_labProject->move(120, 82);
    m_labVersion->setGeometry(120, 102, 300, 20);
    m_labVisit->move(50, 152);
    const QRect visit = m_labVisit->geometry();
    // The link follows the end of the translated "Visit:" text: a 30-pixel label at 50 puts it at
    // 84.
    m_labHome->move(visit.left() + visit.width() - 1 + 5, 150);
    m_labCopyright->move(50, 182);
}
