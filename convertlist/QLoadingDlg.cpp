/*
 * Shows the progress of an import and lets the user stop it. The constructor styles the controls
 * and sizes the captions, and placeControls then lays them out from those sizes, again on each
 * resize and show. The setters only update the display. Cancel and the close button share one
 * slot, which closes the dialog and signals the stop to whoever is connected.
 */
#include "convertlist/QLoadingDlg.h"

#include <QFontMetrics>

#include "common/QIAnyUtil.h"
#include "toolkit_a/QImageButton.h"

namespace {

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

} // namespace

QLoadingDlg::QLoadingDlg(QWidget* parent)
    : QNinePointsImageDialog(parent)
{
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundImage(resource("/image/Common_bg/bg_2.png"), false);
    const rectSize corner{80, 80};
    setGridViewInfo(corner, corner, corner, corner);
    setLogoRect(QRect());
    setTitleRect(QRect());
    // No title: the base would draw one even in an empty rectangle.
    setTextPixelSize(11);
    setTextColor(Qt::white);
    setMoveTop(30);
    setFixedSize(440, 190);

    addCloseBtn(resource("/image/btn_close.png"), true);
    closeButton()->move(16, 13);
    addMinBtn(resource("/image/btn_min.png"), true);
    addMaxBtn(resource("/image/btn_max.png"), true);
    minButton()->setEnabled(false);
    maxButton()->setEnabled(false);

    m_btnCancel->setBtnImageAndText(resource("/image/Common_bg/btn_common.png"), tr("Cancel"), 11);
    m_btnCancel->setTextPixelSize(11);
    const QColor text(0xD6, 0xD6, 0xD6);
    m_btnCancel->setTextColor(text, text, text, QColor(0x69, 0x68, 0x77));

    QFont font = m_labAddingPath->font();
    font.setFamily(QStringLiteral("helvetica neue"));
    font.setPointSize(11);
    for (QLabel* label : {m_labAddingPath, m_labAdded, m_labAddingPath_2, m_labAdded_2}) {
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::All, QPalette::WindowText, text);
        label->setPalette(palette);
    }

    m_progressBar->setBottomImage(resource("/image/Common_bg/loading_trake.png"));
    m_progressBar->setTopImage(resource("/image/Common_bg/loading_trake2.png"));
    m_progressBar->setCircle(true);
    m_progressBar->setCircleLenght(7);
    m_progressBar->setEnabledPull(false);
    m_progressBar->move(30, 105);
    m_progressBar->setWidth(380);
    m_progressBar->setValue(0);

    // Both captions are sized to their translated text here, because placeControls starts the
    // value labels where the captions end.
    m_labAddingPath->setText(tr("Adding File:"));
    m_labAddingPath->adjustSize();
    m_labAdded->setText(tr("Added:"));
    m_labAdded->adjustSize();

    connect(m_btnCancel, &QPushButton::clicked, this, &QLoadingDlg::OnCloseStop);
    connect(closeButton(), &QPushButton::clicked, this, &QLoadingDlg::OnCloseStop);
    placeControls();
}

// Safe to repeat: positions are computed afresh from the current widths, not from earlier
// positions.
void QLoadingDlg::placeControls()
{
    const int w = width();
    // At a width of 440 the button's right edge lands on 410, level with the end of the bar (30 +
    // 380).
    m_btnCancel->move(w - 30 - m_btnCancel->width(), 140);
    m_labAddingPath->move(30, 55);
    const int pathX = m_labAddingPath->x() + m_labAddingPath->width() + 4;
    // The path gets what the caption leaves: a caption 60 wide puts it at 94, with 440 - 25 - 94 =
    // 321 to fill. qMax keeps the width from going negative when a caption is too long.
    m_labAddingPath_2->setGeometry(pathX, 55, qMax(0, w - 25 - pathX), 15);
    m_labAdded->move(30, 80);
    m_labAdded_2->setGeometry(m_labAdded->x() + m_labAdded->width() + 4, 80, 50, 15);
    // The label's width may have changed, so the path is shortened again to fit.
    if (!m_strPath.isEmpty())
        setAddFilePath(m_strPath);
}

void QLoadingDlg::setAddFilePath(QString path)
{
    // The full path is kept because the label holds only the shortened text, from which a wider
    // label could not restore the missing middle.
    m_strPath = path;
    const QFontMetrics metrics(m_labAddingPath_2->font());
    m_labAddingPath_2->setText(metrics.elidedText(path, Qt::ElideMiddle, m_labAddingPath_2->width()));
}

void QLoadingDlg::setAddCount(QString count)
{
    m_labAdded_2->setText(count);
}

void QLoadingDlg::setProgressVale(float value)
{
    m_progressBar->setValue(value);
}

// Hidden, not deleted: the page that owns the dialog deletes it.
void QLoadingDlg::OnCloseStop()
{
    // Closing comes first, so a directly connected receiver runs after the dialog has been closed.
    close();
    emit seedStopAddFile();
}

void QLoadingDlg::paintEvent(QPaintEvent* event)
{
    QNinePointsImageDialog::paintEvent(event);
}

void QLoadingDlg::resizeEvent(QResizeEvent* event)
{
    QNinePointsImageDialog::resizeEvent(event);
    placeControls();
}

void QLoadingDlg::showEvent(QShowEvent* event)
{
    QNinePointsImageDialog::showEvent(event);
    placeControls();
}
