/*
 * Builds a fixed-size frameless notice with a short text, a check box and a visible Ok button. The
 * constructor sets up the form and the frame, then InitCtrl styles and places the controls and
 * wires the buttons. Ok accepts the dialog and the close button closes it. The caller reads the
 * box through isNoShowThisDlg, so the dialog must still exist at that point.
 */
#include "convertlist/QEditTipDlg.h"

#include "common/QIAnyUtil.h"
#include "toolkit_a/QImageButton.h"

namespace {

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

} // namespace

QEditTipDlg::QEditTipDlg(QWidget* parent)
    : QNinePointsImageDialog(parent)
{
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundImage(resource("/image/Common_bg/bg_2.png"), false);
    const rectSize corner{50, 50};
    setGridViewInfo(corner, corner, corner, corner);
    setMoveTop(30);
    setLogoRect(QRect(70, 5, 0, 0));
    setTitleRect(QRect(0, 8, 0, 0));
    setTextPixelSize(11);
    setTextColor(QColor(0xFF, 0xFF, 0xFF));
    setFixedSize(425, 170);
    InitCtrl();
}

QEditTipDlg::~QEditTipDlg() = default;

// Runs after setupUi and setFixedSize: it uses the form's control pointers, and the note's width
// is taken from the dialog's.
void QEditTipDlg::InitCtrl()
{
    addCloseBtn(resource("/image/btn_close.png"), true);
    closeButton()->move(16, 13);

    const QColor text(0xD6, 0xD6, 0xD6);
    const QColor disabled(0x69, 0x68, 0x77);
    for (QTextImageButton* button : {m_btnCancel, m_btnOk}) {
        button->setBtnImageAndText(resource("/image/Common_bg/btn_common.png"),
                                   button == m_btnOk ? tr("Ok") : tr("Cancel"), 11);
        button->setImgBtnRect(QRect(0, 0, 60, 22));
        button->setTextColor(text, text, text, disabled);
        button->setTextPixelSize(11);
    }

    addMinBtn(resource("/image/btn_min.png"), true);
    addMaxBtn(resource("/image/btn_max.png"), true);
    minButton()->setEnabled(false);
    maxButton()->setEnabled(false);

    m_chkNote->setCheckImage(resource("/image/Common_bg/btn_check_on1.png"),
                             resource("/image/Common_bg/btn_check_off1.png"));
    // The button paints its caption with its own colour, not the palette's.
    m_chkNote->setTextColor(text);
    QFont font = m_chkNote->font();
    font.setFamily(QStringLiteral("helvetica neue"));
    font.setPointSize(11);
    m_chkNote->setFont(font);
    m_chkNote->move(40, 120);
    m_chkNote->setText(tr("Don't show this window again"));
    // The form's width cuts the caption at this font size.
    m_chkNote->adjustSize();
    // The text rectangle keeps its left edge and is stretched to the right side of the resized
    // button: a left edge of 20 in a button 200 wide gives a text width of 180.
    const int textLeft = m_chkNote->textRect().left();
    m_chkNote->setTextRect(QRect(textLeft, 0, m_chkNote->width() - textLeft, m_chkNote->height()));

    m_lblText->setFont(font);
    QPalette labelPalette = m_lblText->palette();
    labelPalette.setColor(QPalette::All, QPalette::WindowText, text);
    m_lblText->setPalette(labelPalette);
    // 425 - 80 gives 345; with the left edge at 40 that leaves 40 free on both sides.
    m_lblText->resize(width() - 80, m_lblText->height());
    m_lblText->move(40, 50);
    m_lblText->setText(tr("Note: The currently selected output mode is High-Speed mode (Lossless). The edited "
                          "effect won't be applied to the output file."));

    m_btnCancel->move(330, 125);
    // With Cancel hidden, the user leaves by Ok, the close button or Escape.
    m_btnCancel->hide();
    m_btnOk->move(330, 120);

    connect(closeButton(), &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

bool QEditTipDlg::isNoShowThisDlg() const
{
    // Looks at the box alone, so a tick counts even when the dialog was closed without Ok.
    return m_chkNote->checkState() == Qt::Checked;
}

void QEditTipDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}
