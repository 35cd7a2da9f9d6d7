#include "convertlist/QSaveFileDlg.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>

#include "common/QIAnyUtil.h"

namespace {

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

} // namespace

QSaveFileDlg::QSaveFileDlg(QWidget* parent)
    : QBQDialog(parent)
{
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundImage(resource("/image/Common_bg/bg_2.png"), false);
    const rectSize corner{80, 80};
    setGridViewInfo(corner, corner, corner, corner);
    setLogoRect(QRect(135, 5, 0, 0));
    setTitleRect(QRect(0, 8, 0, 0));
    setAlignment(Qt::AlignCenter);
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    setPalette(palette);
    setStretchPolicy(stretchNone);
    setMoveTopHeight(30);
    QFont font = this->font();
    font.setFamily(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    setFont(font);
    setWindowIcon(QIcon(resource("/image/main_logo.png")));
    resize(481, 150);
    initControl();
    placeControls();
}

void QSaveFileDlg::initControl()
{
    m_btnClose->setButtonImage(resource("/image/btn_close.png"), true);
    connect(m_btnClose, &QPushButton::clicked, this, &QSaveFileDlg::onCancel);
    m_btnMin->setButtonImage(resource("/image/btn_min.png"), true);
    m_btnMin->setEnabled(false);
    m_btnMax->setButtonImage(resource("/image/btn_max.png"), true);
    m_btnMax->setEnabled(false);

    m_btnCancel->setButtonImage(resource("/image/Common_bg/btn_common.png"), true);
    m_btnCancel->setText(tr("Cancel"));
    m_btnCancel->resize(59, 20);
    m_btnCancel->setTextColor(QColor(214, 214, 214));
    connect(m_btnCancel, &QPushButton::clicked, this, &QSaveFileDlg::onCancel);

    m_progressBar->setBottomImage(resource("/image/Common_bg/loading_trake.png"));
    m_progressBar->setTopImage(resource("/image/Common_bg/loading_trake2.png"));
    m_progressBar->setCircle(true);
    m_progressBar->setFormat(QString());
    m_progressBar->setValue(0);

    QFont font = m_lblSavefile1->font();
    font.setFamily(QStringLiteral("helvetica neue"));
    font.setPixelSize(11);
    m_lblReading = new QLabel(this);
    m_lblReading->setObjectName(QStringLiteral("m_lblReading"));
    m_lblSavefile2->clear();
    for (QLabel* label : {m_lblSavefile1, m_lblSavefile2, m_lblSaveCount1, m_lblSaveCount2, m_lblReading}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::All, QPalette::Text, QColor(214, 214, 214));
        palette.setColor(QPalette::All, QPalette::WindowText, QColor(214, 214, 214));
        label->setPalette(palette);
        label->setFont(font);
    }
    m_lblSaveCount1->hide();
    m_lblSaveCount2->hide();
}

void QSaveFileDlg::placeControls()
{
    const int W = width();
    const int H = height();
    m_btnClose->move(18, 13);
    m_btnMin->move(m_btnClose->x() + m_btnClose->width() + 8, 13);
    m_btnMax->move(m_btnMin->x() + m_btnMin->width() + 8, 13);
    m_btnCancel->move(W - 38 - m_btnCancel->width(), H - 23 - m_btnCancel->height());
    m_lblSavefile1->move(38, 45);
    m_lblSavefile2->move(m_lblSavefile1->width() + 42, 45);
    m_lblReading->setGeometry(38, m_lblSavefile2->geometry().bottom() + 4, W - 2 * 38, m_lblSavefile2->height());
    m_progressBar->move((W - m_progressBar->width()) / 2, m_lblReading->y() + m_lblReading->height() - 1 + 10);
    m_progressBar->resize(m_progressBar->width(), 8);
}

void QSaveFileDlg::setProgressValue(float value)
{
    m_progressBar->setValue(double(value));
}

void QSaveFileDlg::setSaveCount(QString count)
{
    m_lblSaveCount2->setText(count);
}

void QSaveFileDlg::setSaveFilename(QString name)
{
    const QFontMetrics metrics(m_lblSavefile2->font());
    m_lblSavefile2->setText(metrics.elidedText(name, Qt::ElideMiddle, m_lblSavefile2->width()));
    m_lblSavefile2->setToolTip(name);
}

void QSaveFileDlg::setReadingFilename(QString name)
{
    const QString line = tr("Reading: %1").arg(name);
    const QFontMetrics metrics(m_lblReading->font());
    m_lblReading->setText(metrics.elidedText(line, Qt::ElideMiddle, m_lblReading->width()));
    m_lblReading->setToolTip(name);
}

void QSaveFileDlg::onCancel()
{
    m_btnCancel->setEnabled(false);
    emit emitCancel();
}

// Plain widget handling: Escape must not close the dialog mid-merge.
void QSaveFileDlg::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
}

void QSaveFileDlg::resizeEvent(QResizeEvent* event)
{
    QBQDialog::resizeEvent(event);
    placeControls();
}

// Hides without a result and without stopping: only the buttons cancel.
void QSaveFileDlg::closeEvent(QCloseEvent* event)
{
    event->accept();
}
