/*
 * Builds and runs a dialog in which a change of font, colour or spacing goes straight to the
 * model. The widgets are created and wired once in the constructor, and the first show fills them
 * from the record. The edit handlers share one path: read the whole look through the subclass,
 * change their own part, write the look back. Reading afresh each time means the dialog holds no
 * copy that could go stale, and a failed read ends the handler before anything is written.
 */
#include "editor/pages/QTextStyleSettingDlg.h"

#include "common/QIAnyUtil.h"
#include "editor/EditorDialogFrame.h"
#include "editor/QBQButtonExtend.h"
#include "editor/QVEInitCtrlStyle.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQDoubleSpinBox.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>

#include <cmath>

namespace {

const int kWidth = 516;
const int kHeight = 348;
const int kFieldWidth = 78;
const int kFieldHeight = 22;

// Last pixel column inside the widget, as QRect::right() counts it. A widget at x 38 with width
// 130 ends at 167, so a gap of 6 puts its neighbour at 173.
int right(const QWidget* w) { return w->x() + w->width() - 1; }
int bottom(const QWidget* w) { return w->y() + w->height() - 1; }

// fromRgba keeps the alpha byte; the QColor constructor that takes a QRgb would ignore it and make
// the colour opaque.
QColor fromArgb(uint32_t argb) { return QColor::fromRgba(QRgb(argb)); }

// Inverse of fromArgb for 8-bit channels, with alpha in the top byte: black with alpha 128 packs
// to 0x80000000.
uint32_t toArgb(const QColor& c)
{
    return uint32_t(c.alpha()) << 24 | uint32_t(c.red()) << 16 | uint32_t(c.green()) << 8 | uint32_t(c.blue());
}

} // namespace

// No look is read here, because readLook is still pure virtual while this constructor runs and the
// model arrives later through setEditSettings. Loading therefore waits for showEvent.
QTextStyleSettingDlg::QTextStyleSettingDlg(QWidget* parent, int okWidth, int gap)
    : QBQDialog(parent)
    , m_gap(gap)
{
    // Must come first: the styling, sizing and layout steps dereference the pointers it sets.
    setupForm();
    setDlgTitle(tr("Font"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setTitleRect(QRect(0, 8, 0, 0));
    setAlignment(Qt::AlignCenter);
    QVEInitCtrlStyle::SetPalette(this, QPalette::WindowText, QVEInitCtrlStyle::textColour());
    setMoveTopHeight(30);
    setStretchWidth(6);
    QVEInitCtrlStyle::SetFont(this, 12);
    setBackgroundImage(QIAnyUtil::getResourcePath() + QStringLiteral("/VEditSource/bg_3.png"), false);
    initControls();
    QVEInitCtrlStyle::SetBQButton(m_btnOK, okWidth, 28);
    QVEInitCtrlStyle::SetBQButton(m_btnCancel, okWidth, 28);
    // Lifts any minimum size set so far, which could otherwise keep resize from reaching 516 by
    // 348.
    setMinimumSize(0, 0);
    resize(kWidth, kHeight);
    const rectSize corner{50, 50};
    setGridViewInfo(corner, corner, corner, corner);
}

void QTextStyleSettingDlg::setupForm()
{
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->resize(130, 22);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // The upper limit is 100 for all four boxes. Only the outline size starts at 0; the shadow
    // offset and both spacings go down to -100.
    const auto spin = [this](const char* name, double minimum) {
        auto* s = new QBQDoubleSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(minimum, 100.0);
        s->setSingleStep(0.1);
        return s;
    };
    const auto colourButton = [this](const char* name) {
        auto* b = new QBQButtonExtend(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    const auto button = [this](const char* name) {
        auto* b = new QBQBaseButton(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_lblFontColor = label("m_lblFontColor");
    m_btnTextColor = colourButton("m_btnTextColor");
    m_lblShadow = label("m_lblShadow");
    m_btnShadowColor = colourButton("m_btnShadowColor");
    m_lblOutline = label("m_lblOutline");
    m_btnOutlineColor = colourButton("m_btnOutlineColor");
    m_lblSpacingH = label("m_lblSpacingH");
    m_dspSpacingH = spin("m_dspSpacingH", -100.0);
    m_lblFontName = label("m_lblFontName");
    m_btnFont = button("m_btnFont");
    m_lblShadowOff = label("m_lblShadowOff");
    m_dspShadowOff = spin("m_dspShadowOff", -100.0);
    m_lblOutlineSize = label("m_lblOutlineSize");
    m_dspOutlineSize = spin("m_dspOutlineSize", 0.0);
    m_lblSpacingV = label("m_lblSpacingV");
    m_dspSpacingV = spin("m_dspSpacingV", -100.0);
    m_btnReset = button("m_btnReset");
    m_btnOK = button("m_btnOK");
    m_btnCancel = button("m_btnCancel");
    // The entries are taken by position without a size check, so makeTitleButtons has to return at
    // least three buttons, ordered close, min, max.
    const QList<QBQBaseButton*> title = EditorDialogFrame::makeTitleButtons(this);
    m_btnClose = title.at(0);
    m_btnMin = title.at(1);
    m_btnMax = title.at(2);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnMin->setObjectName(QStringLiteral("m_btnMin"));
    m_btnMax->setObjectName(QStringLiteral("m_btnMax"));
}

void QTextStyleSettingDlg::initControls()
{
    m_btnMin->setEnabled(false);
    m_btnMax->setEnabled(false);

    // The subclass connects OK, Cancel and close: what they do differs.
    m_btnOK->setText(QStringLiteral("OK"));
    m_btnCancel->setText(QStringLiteral("Cancel"));

    QVEInitCtrlStyle::SetLabel2(m_lblFontColor, tr("Font Color:"), 12);
    QVEInitCtrlStyle::SetLabel2(m_lblShadow, tr("Shadow Color:"), 12);
    QVEInitCtrlStyle::SetLabel2(m_lblOutline, tr("Outline Color:"), 12);
    QVEInitCtrlStyle::SetLabel2(m_lblSpacingH, tr("Horizontal Spacing:"), 12);
    QVEInitCtrlStyle::SetLabel2(m_lblFontName, tr("Font Name:"), 12);
    QVEInitCtrlStyle::SetLabel2(m_lblShadowOff, tr("Shadow Offset:"), 12);
    QVEInitCtrlStyle::SetLabel2(m_lblOutlineSize, tr("Outline Size:"), 12);
    QVEInitCtrlStyle::SetLabel2(m_lblSpacingV, tr("Vertical Spacing:"), 12);

    QVEInitCtrlStyle::SetBQButton(m_btnFont, kFieldWidth, kFieldHeight);
    m_btnFont->setText(tr("Default"));
    for (QBQButtonExtend* b : {m_btnTextColor, m_btnShadowColor, m_btnOutlineColor}) {
        QVEInitCtrlStyle::SetBQButtonEx(b, kFieldWidth, kFieldHeight);
        b->setText(tr("Color"));
    }
    QVEInitCtrlStyle::SetBQButton(m_btnReset, kFieldWidth, kFieldHeight);
    m_btnReset->setText(tr("Reset"));

    connect(m_btnFont, &QBQBaseButton::clicked, this, &QTextStyleSettingDlg::onFont);
    // The three colour buttons share one slot, which tells them apart by sender().
    for (QBQButtonExtend* b : {m_btnTextColor, m_btnShadowColor, m_btnOutlineColor})
        connect(b, &QBQBaseButton::clicked, this, &QTextStyleSettingDlg::onColor);
    connect(m_btnReset, &QBQBaseButton::clicked, this, &QTextStyleSettingDlg::onReset);

    // Connected before any value is loaded, so values set by loadingSetting also pass through
    // valueChanged.
    for (QBQDoubleSpinBox* s : {m_dspShadowOff, m_dspOutlineSize, m_dspSpacingH, m_dspSpacingV}) {
        QVEInitCtrlStyle::SetQBQDoubleSpinBox(s);
        connect(s, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &QTextStyleSettingDlg::valueChanged);
    }
}

void QTextStyleSettingDlg::showEvent(QShowEvent* event)
{
    QBQDialog::showEvent(event);
    // Only the first show loads the record; showing the same dialog again leaves the controls as
    // they stand.
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    loadingSetting();
}

// Each setValue that alters a box runs valueChanged at once, while later boxes still hold old
// values. That does no harm to the record, since the slot rereads it and replaces only the
// sender's field.
void QTextStyleSettingDlg::loadingSetting()
{
    VETextLook look;
    if (!readLook(look))
        return;
    // A value the box clamps or rounds comes back through valueChanged and
    // is written, so the model holds what the box shows.
    m_dspShadowOff->setValue(look.shadowOffset);
    m_dspOutlineSize->setValue(look.outlineSize);
    m_dspSpacingH->setValue(look.spacingH);
    m_dspSpacingV->setValue(look.spacingV);
    m_btnTextColor->setIconColor(fromArgb(look.colour));
    m_btnOutlineColor->setIconColor(fromArgb(look.outlineColour));
    m_btnShadowColor->setIconColor(fromArgb(look.shadowColour));
    showFontName(look.font);
}

// An empty name stands for the default font: the button says so and is drawn in Tahoma, while the
// record keeps the empty name.
void QTextStyleSettingDlg::showFontName(const std::string& name)
{
    const QString family = QString::fromUtf8(name.c_str());
    if (family.isEmpty()) {
        m_btnFont->setText(tr("Default"));
        QVEInitCtrlStyle::SetFontFamily(m_btnFont, QStringLiteral("Tahoma"), 12);
    } else {
        m_btnFont->setText(family);
        QVEInitCtrlStyle::SetFontFamily(m_btnFont, family, 12);
    }
}

QFont QTextStyleSettingDlg::fontOf(const VETextLook& look)
{
    QFont font;
    font.setFamily(QString::fromUtf8(look.font.c_str()));
    // The record knows only bold or not, so finer weights are lost: a font of weight 63 is stored
    // by takeFont as bold and opens here again at 75.
    font.setWeight(look.bold ? 75 : 50);
    if (look.size > 0)
        font.setPointSize(look.size);
    font.setStyle(look.italic ? QFont::StyleItalic : QFont::StyleNormal);
    font.setUnderline(look.underline != 0);
    font.setStrikeOut(look.strikeout != 0);
    return font;
}

void QTextStyleSettingDlg::takeFont(const QFont& font, VETextLook& look)
{
    look.font = font.family().toUtf8().toStdString();
    // Demi-bold and heavier count as bold; oblique counts as italic.
    look.bold = font.weight() > 57 ? 1 : 0;
    // pointSize() is -1 for a font sized in pixels; the stored size is then kept.
    if (font.pointSize() > 0)
        look.size = font.pointSize();
    look.italic = font.style() != QFont::StyleNormal ? 1 : 0;
    look.underline = font.underline() ? 1 : 0;
    look.strikeout = font.strikeOut() ? 1 : 0;
}

void QTextStyleSettingDlg::onFont()
{
    VETextLook look;
    if (!readLook(look))
        return;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, fontOf(look), this, QString());
    // After a cancel the returned font is not a choice and must not be stored.
    if (!ok)
        return;
    takeFont(chosen, look);
    writeLook(look);
    showFontName(look.font);
}

// Picks the button and the matching colour field together, so the rest of the slot serves all
// three colours. Any other sender, including none on a direct call, ends it without a change.
void QTextStyleSettingDlg::onColor()
{
    QObject* from = sender();
    QBQButtonExtend* button = nullptr;
    uint32_t VETextLook::*field = nullptr;
    if (from == m_btnTextColor) {
        button = m_btnTextColor;
        field = &VETextLook::colour;
    } else if (from == m_btnOutlineColor) {
        button = m_btnOutlineColor;
        field = &VETextLook::outlineColour;
    } else if (from == m_btnShadowColor) {
        button = m_btnShadowColor;
        field = &VETextLook::shadowColour;
    } else {
        return;
    }
    VETextLook look;
    if (!readLook(look))
        return;
    const QColor chosen = QColorDialog::getColor(fromArgb(look.*field), this, QString(),
                                                 QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog);
    // Cancelling the colour dialog returns an invalid colour, which must not reach the record.
    if (!chosen.isValid())
        return;
    look.*field = toArgb(chosen);
    writeLook(look);
    button->setIconColor(chosen);
}

// Maps the sending box to its field through a member pointer, then updates that field alone.
void QTextStyleSettingDlg::valueChanged(double value)
{
    QObject* from = sender();
    double VETextLook::*field = nullptr;
    if (from == m_dspShadowOff)
        field = &VETextLook::shadowOffset;
    else if (from == m_dspOutlineSize)
        field = &VETextLook::outlineSize;
    else if (from == m_dspSpacingH)
        field = &VETextLook::spacingH;
    else if (from == m_dspSpacingV)
        field = &VETextLook::spacingV;
    else
        return;
    VETextLook look;
    if (!readLook(look))
        return;
    // Differences up to 0.01 count as no change, which avoids a write when loading merely repeats
    // the stored value. A stored 150 that the box clamps to 100 does get written.
    if (std::fabs(look.*field - value) <= 0.01)
        return;
    look.*field = value;
    writeLook(look);
}

void QTextStyleSettingDlg::onReset()
{
    VETextLook look;
    if (!readLook(look))
        return;
    // Defaults are opaque white text, a black shadow at about half opacity and an opaque black
    // outline. Size, bold, italic, underline and strikeout keep their values.
    look.shadowOffset = 0.5;
    look.outlineSize = 1.0;
    look.colour = 0xFFFFFFFFu;
    look.shadowColour = 0x80000000u;
    look.outlineColour = 0xFF000000u;
    look.spacingH = 0.05;
    look.spacingV = 0.05;
    look.font.clear();
    writeLook(look);
    // Has to follow writeLook, because it rereads the record; the other way round the controls
    // would show the old values.
    loadingSetting();
}

void QTextStyleSettingDlg::resetControlLocation()
{
    // setupForm assigns m_btnMax last, so once it is set every widget moved below exists.
    if (!m_btnMax)
        return;
    const int W = width();
    const int H = height();
    m_btnClose->move(13, 13);
    m_btnMin->move(m_btnClose->x() + m_btnClose->width() + 8, 13);
    m_btnMax->move(m_btnMin->x() + m_btnMin->width() + 8, 13);
    // The lower buttons are centred in a 50 pixel band starting 58 above the bottom edge. At 516
    // by 348, a 70 by 28 OK button lands at x 418, y 301.
    m_btnOK->move(W - 28 - m_btnOK->width(), H - 58 + (50 - m_btnOK->height()) / 2);
    m_btnCancel->move(m_btnOK->x() - 20 - m_btnCancel->width(), H - 58 + (50 - m_btnCancel->height()) / 2);

    // Each row hangs from the bottom of the one above, so the order of these moves matters. A
    // label 22 high at y 57 ends at 78, and the next starts at 102.
    m_lblFontColor->move(38, 57);
    m_lblShadow->move(38, bottom(m_lblFontColor) + 24);
    m_lblOutline->move(38, bottom(m_lblShadow) + 24);
    m_lblSpacingH->move(38, bottom(m_lblOutline) + 29);
    const int c2 = right(m_lblFontColor) + m_gap;
    m_btnTextColor->move(c2, 57);
    m_btnShadowColor->move(c2, bottom(m_btnTextColor) + 24);
    m_btnOutlineColor->move(c2, bottom(m_btnShadowColor) + 24);
    m_dspSpacingH->move(c2, bottom(m_btnOutlineColor) + 29);

    // The right-hand controls are anchored to the right edge and copy their y from the left-hand
    // controls, which must already be placed for the rows to line up.
    const int c4 = W - 48 - m_dspShadowOff->width();
    m_btnFont->move(c4, m_btnTextColor->y());
    m_dspShadowOff->move(c4, m_btnShadowColor->y());
    m_dspOutlineSize->move(c4, m_btnOutlineColor->y());
    m_dspSpacingV->move(c4, m_dspSpacingH->y());
    // Worked back from the control column by the gap and the label width, so it needs the outline
    // box in its final place.
    const int c3 = m_dspOutlineSize->x() - m_gap - m_lblOutlineSize->width();
    m_lblFontName->move(c3, m_btnFont->y());
    m_lblShadowOff->move(c3, m_dspShadowOff->y());
    m_lblOutlineSize->move(c3, m_dspOutlineSize->y());
    m_lblSpacingV->move(c3, m_dspSpacingV->y());
    m_btnReset->move(W - 48 - m_btnReset->width(), bottom(m_dspSpacingV) + 24);
}
