// The two "Font" dialogs (watermark text, subtitles) on one model: the look
// they share, the rules of each control, and how each one closes.
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "tests/player/RecordingPlayer.h"
#include "editor/QBQButtonExtend.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/QSubtitleSettingDlg.h"
#include "editor/pages/QWatermartTextSettingDlg.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQDoubleSpinBox.h"

namespace {

// Unscoped, so that a value goes into the int data columns without a metatype of its own.
enum Kind
{
    Watermark = 0,
    Subtitle = 1
};

// The dialogs get no parent, so the returned pointer is their only owner. The model is set before
// the first show, because that is when the dialog loads; it has to outlive the dialog, and the
// tests declare it first.
std::unique_ptr<QTextStyleSettingDlg> makeDialog(int kind, QVideoEditingSettings* model)
{
    std::unique_ptr<QTextStyleSettingDlg> dlg;
    if (kind == Watermark)
        dlg.reset(new QWatermartTextSettingDlg(nullptr));
    else
        dlg.reset(new QSubtitleSettingDlg(nullptr));
    dlg->setEditSettings(model);
    return dlg;
}

// Brings both kinds to the one struct they share, so a test body can compare looks without asking
// which dialog it has. The result is a copy.
VETextLook lookOf(int kind, const QVideoEditingSettings& model)
{
    VETextLook look;
    if (kind == Watermark) {
        VEWatermarkSettings w;
        model.getWatermarkSettings(w);
        look.readFrom(w.text);
    } else {
        VESubtitleSettings s;
        model.getSubtitleSettings(s);
        look.readFrom(s);
    }
    return look;
}

// Reads the whole settings, overwrites only the look and stores them again. The rest, such as the
// watermark's text or the subtitle's scale, survives; reset relies on that.
void storeLook(int kind, QVideoEditingSettings& model, const VETextLook& look)
{
    if (kind == Watermark) {
        VEWatermarkSettings w;
        model.getWatermarkSettings(w);
        look.writeTo(w.text);
        model.setWatermarkSettings(w, false, false);
    } else {
        VESubtitleSettings s;
        model.getSubtitleSettings(s);
        look.writeTo(s);
        model.setSubtitleSettings(s);
    }
}

// Answers the next modal dialog of type D once it is up.
template <typename D>
void answerNext(std::function<void(D*)> answer)
{
    // Has to be called before the dialog is opened, because opening blocks. The zero timer then
    // runs inside the modal event loop, and answer must close the dialog or the test never gets
    // control back.
    QTimer::singleShot(0, [answer] {
        // Keeps the event loop running for up to 5 seconds. On a timeout the macro leaves the
        // lambda, so answer is never called with a null pointer.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<D*>(QApplication::activeModalWidget()), 5000);
        answer(qobject_cast<D*>(QApplication::activeModalWidget()));
    });
}

// The click is queued first and is delivered once exec runs its event loop. A change that a test
// has queued before this call comes ahead of the click, while the dialog is already up.
int execClicking(QDialog& dlg, QAbstractButton* button)
{
    QTimer::singleShot(0, button, [button] { button->click(); });
    return dlg.exec();
}

// The index is shared with fieldOf: 0 shadow offset, 1 outline size, 2 horizontal and 3 vertical
// spacing. Both tables must keep the same order, or a test would turn one control and look at
// another's value.
QBQDoubleSpinBox* spinOf(QTextStyleSettingDlg& dlg, int which)
{
    QBQDoubleSpinBox* const spins[] = {dlg.m_dspShadowOff, dlg.m_dspOutlineSize, dlg.m_dspSpacingH, dlg.m_dspSpacingV};
    return spins[which];
}

// Returns a pointer to member, so look.*fieldOf(2) is look.spacingH and can be read as well as
// assigned.
double VETextLook::*fieldOf(int which)
{
    double VETextLook::*const fields[] = {&VETextLook::shadowOffset, &VETextLook::outlineSize, &VETextLook::spacingH,
                                          &VETextLook::spacingV};
    return fields[which];
}

// Shared by the data functions of tests that need nothing but the dialog's kind, so each of those
// runs once per dialog.
void addKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("watermark") << int(Watermark);
    QTest::newRow("subtitle") << int(Subtitle);
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// Each test makes its own model and, where it needs one, its own dialog, so no settings pass from
// one row to the next.
class TestQTextStyleSettingDlg : public QObject
{
    Q_OBJECT
private slots:
    void frameAndLayout_data();
    void frameAndLayout();
    void loading_data() { addKinds(); }
    void loading();
    void familyShownInItself_data() { addKinds(); }
    void familyShownInItself();
    void thresholds_data();
    void thresholds();
    void fontMapping_data();
    void fontMapping();
    void fontDialog_data() { addKinds(); }
    void fontDialog();
    void colourDialog_data();
    void colourDialog();
    void reset_data() { addKinds(); }
    void reset();
    void watermarkCloses_data();
    void watermarkCloses();
    void watermarkEscapeSendsNothing();
    void subtitleCloses_data();
    void subtitleCloses();
    void watermarkWritesMeasureThePreview();
};

// The two dialogs differ only in these numbers. OK ends 28 pixels before the right edge, 516 - 28
// - 64 = 424 and 516 - 28 - 70 = 418, and Cancel ends 20 pixels before OK in both.
void TestQTextStyleSettingDlg::frameAndLayout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<QPoint>("ok");
    QTest::addColumn<QPoint>("cancel");
    QTest::addColumn<int>("colourX");
    QTest::addColumn<int>("rightLabelX");
    QTest::newRow("watermark") << int(Watermark) << 64 << QPoint(424, 301) << QPoint(340, 301) << 177 << 250;
    QTest::newRow("subtitle") << int(Subtitle) << 70 << QPoint(418, 301) << QPoint(328, 301) << 173 << 254;
}

void TestQTextStyleSettingDlg::frameAndLayout()
{
    QFETCH(int, kind);
    QFETCH(int, buttonWidth);
    QFETCH(QPoint, ok);
    QFETCH(QPoint, cancel);
    QFETCH(int, colourX);
    QFETCH(int, rightLabelX);
    QVideoEditingSettings model;
    auto dlg = makeDialog(kind, &model);
    QTextStyleSettingDlg& d = *dlg;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    QCOMPARE(d.getDlgTitle(), QString("Font"));
    QCOMPARE(d.size(), QSize(516, 348));
    QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(d.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!d.backgroundImage().isNull());
    QCOMPARE(d.gridCorner(0).width, 50);
    QCOMPARE(d.gridCorner(3).height, 50);
    QCOMPARE(d.font().family(), QString("Tahoma"));
    QCOMPARE(d.font().pixelSize(), 12);

    QCOMPARE(d.m_btnOK->text(), QString("OK"));
    QCOMPARE(d.m_btnCancel->text(), QString("Cancel"));
    QCOMPARE(d.m_btnOK->size(), QSize(buttonWidth, 28));
    QCOMPARE(d.m_btnCancel->size(), QSize(buttonWidth, 28));
    QCOMPARE(d.m_btnOK->pos(), ok);
    QCOMPARE(d.m_btnCancel->pos(), cancel);
    QCOMPARE(d.m_btnClose->pos(), QPoint(13, 13));
    // Worked out from the real width of the close button, so the 8 pixel gap is what is tested and
    // not the size of an image.
    QCOMPARE(d.m_btnMin->x(), 13 + d.m_btnClose->width() + 8);
    // Minimise and maximise cannot be clicked; the double click further down is what fills the
    // screen.
    QVERIFY(!d.m_btnMin->isEnabled());
    QVERIFY(!d.m_btnMax->isEnabled());

    // The left column comes first, then the right one, each from top to bottom.
    const QList<QPair<QLabel*, QString>> labels = {
        {d.m_lblFontColor, "Font Color:"},     {d.m_lblShadow, "Shadow Color:"},
        {d.m_lblOutline, "Outline Color:"},    {d.m_lblSpacingH, "Horizontal Spacing:"},
        {d.m_lblFontName, "Font Name:"},       {d.m_lblShadowOff, "Shadow Offset:"},
        {d.m_lblOutlineSize, "Outline Size:"}, {d.m_lblSpacingV, "Vertical Spacing:"}};
    for (const auto& l : labels) {
        QCOMPARE(l.first->text(), l.second);
        QCOMPARE(l.first->size(), QSize(130, 22));
        // The texts end at the label's right edge, next to the control, whatever their length.
        QCOMPARE(l.first->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }
    QCOMPARE(d.m_lblFontColor->pos(), QPoint(38, 57));
    QCOMPARE(d.m_lblShadow->pos(), QPoint(38, 102));
    QCOMPARE(d.m_lblOutline->pos(), QPoint(38, 147));
    QCOMPARE(d.m_lblSpacingH->pos(), QPoint(38, 197));
    QCOMPARE(d.m_btnTextColor->pos(), QPoint(colourX, 57));
    QCOMPARE(d.m_btnShadowColor->pos(), QPoint(colourX, 102));
    QCOMPARE(d.m_btnOutlineColor->pos(), QPoint(colourX, 147));
    QCOMPARE(d.m_dspSpacingH->pos(), QPoint(colourX, 197));
    QCOMPARE(d.m_btnFont->pos(), QPoint(390, 57));
    QCOMPARE(d.m_dspShadowOff->pos(), QPoint(390, 102));
    QCOMPARE(d.m_dspOutlineSize->pos(), QPoint(390, 147));
    QCOMPARE(d.m_dspSpacingV->pos(), QPoint(390, 197));
    QCOMPARE(d.m_lblFontName->pos(), QPoint(rightLabelX, 57));
    QCOMPARE(d.m_lblSpacingV->pos(), QPoint(rightLabelX, 197));
    QCOMPARE(d.m_btnReset->pos(), QPoint(390, 242));
    QCOMPARE(d.m_btnReset->text(), QString("Reset"));
    for (QBQButtonExtend* b : {d.m_btnTextColor, d.m_btnShadowColor, d.m_btnOutlineColor}) {
        QCOMPARE(b->text(), QString("Color"));
        QCOMPARE(b->size(), QSize(78, 22));
        // 3 + 16 + 3 is the button height of 22, so the colour patch is centred from top to
        // bottom.
        QCOMPARE(b->iconColorRect(), QRect(5, 3, 16, 16));
    }
    // An outline cannot be negative, whereas a shadow may fall to either side and so has a range
    // down to -100.
    QCOMPARE(d.m_dspOutlineSize->minimum(), 0.0);
    QCOMPARE(d.m_dspShadowOff->minimum(), -100.0);
    QCOMPARE(d.m_dspSpacingV->maximum(), 100.0);
    QCOMPARE(d.m_dspSpacingH->singleStep(), 0.1);

    // Resizable, never below its own size; a double click on the background fills the screen.
    QCOMPARE(d.stretchPolicy(), QBaseDrawWidget::stretchBoth);
    QCOMPARE(d.minimumSize(), QSize(516, 348));
    // The point is free background: it lies below Reset and to the left of Cancel, which starts at
    // x = 328 at the earliest. On a child widget the double click would not reach the dialog.
    QTest::mouseDClick(&d, Qt::LeftButton, {}, QPoint(250, 320));
    QVERIFY(d.isMaxSize());
    QCOMPARE(d.width(), QGuiApplication::primaryScreen()->geometry().width());
    QTest::mouseDClick(&d, Qt::LeftButton, {}, QPoint(250, 320));
    QVERIFY(!d.isMaxSize());
    // The second double click has to bring back the exact former size, not just leave the
    // full-screen state.
    QCOMPARE(d.size(), QSize(516, 348));

    // A larger window keeps the right column 48 pixels from the edge.
    d.resize(700, 400);
    // At the dialog's own width the same sum is 516 - 48 - 78 = 390, the position checked above.
    QCOMPARE(d.m_btnFont->x(), 700 - 48 - 78);
    // The button row hangs on the bottom right corner: with 64 pixel buttons OK stands at 608,
    // 353.
    QCOMPARE(d.m_btnOK->pos(), QPoint(700 - 28 - buttonWidth, 400 - 58 + 11));
    // Only direct children are looked at, because geometry() is relative to the parent and can be
    // compared with the dialog's rectangle for them alone.
    for (QWidget* child : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(d.rect().contains(child->geometry()), qPrintable(child->objectName()));
}

void TestQTextStyleSettingDlg::loading()
{
    QFETCH(int, kind);
    QVideoEditingSettings model;
    VETextLook look = lookOf(kind, model);
    // An empty family means the default font: the button then reads "Default" and is drawn in the
    // dialog's own Tahoma.
    look.font.clear();
    // Colours are ARGB. The first two have an alpha below FF, so a control that drops the alpha is
    // found out when rgba() is compared.
    look.colour = 0x40112233u;
    look.shadowColour = 0x80445566u;
    look.outlineColour = 0xFF778899u;
    look.shadowOffset = 150.0; // outside the box's range
    look.outlineSize = 2.5;
    look.spacingH = -3.25;
    look.spacingV = 0.0;
    storeLook(kind, model, look);

    auto dlg = makeDialog(kind, &model);
    QCOMPARE(dlg->m_dspOutlineSize->value(), 0.0); // nothing before the first show
    dlg->show();
    // 150 is outside the range of -100 to 100, so the spin box holds its maximum.
    QCOMPARE(dlg->m_dspShadowOff->value(), 100.0);
    QCOMPARE(dlg->m_dspOutlineSize->value(), 2.5);
    QCOMPARE(dlg->m_dspSpacingH->value(), -3.25);
    QCOMPARE(dlg->m_btnTextColor->iconColor().rgba(), QRgb(0x40112233u));
    QCOMPARE(dlg->m_btnShadowColor->iconColor().rgba(), QRgb(0x80445566u));
    QCOMPARE(dlg->m_btnOutlineColor->iconColor().rgba(), QRgb(0xFF778899u));
    QCOMPARE(dlg->m_btnFont->text(), QString("Default"));
    QCOMPARE(dlg->m_btnFont->font().family(), QString("Tahoma"));

    // The clamped value is what the model keeps; the others are untouched.
    const VETextLook after = lookOf(kind, model);
    // Loading is thus not free of writes: a stored value outside the range is replaced in the
    // model as soon as the dialog is first shown.
    QCOMPARE(after.shadowOffset, 100.0);
    QCOMPARE(after.outlineSize, 2.5);
    QCOMPARE(after.colour, 0x40112233u);

    // A later show loads nothing again.
    look.outlineSize = 7.0;
    storeLook(kind, model, look);
    dlg->hide();
    dlg->show();
    // The box keeps 2.5 while the model holds 7.0, so a dialog that was shown once does not notice
    // changes made to the model elsewhere.
    QCOMPARE(dlg->m_dspOutlineSize->value(), 2.5);
}

void TestQTextStyleSettingDlg::familyShownInItself()
{
    QFETCH(int, kind);
    QVideoEditingSettings model;
    VETextLook look = lookOf(kind, model);
    look.font = "DejaVu Serif";
    storeLook(kind, model, look);
    auto dlg = makeDialog(kind, &model);
    dlg->show();
    QCOMPARE(dlg->m_btnFont->text(), QString("DejaVu Serif"));
    // family() gives the name that was asked for, so this holds even on a machine that lacks the
    // font.
    QCOMPARE(dlg->m_btnFont->font().family(), QString("DejaVu Serif"));
    // The sample stays at 12 pixels like the rest of the dialog, whatever size the look has
    // stored.
    QCOMPARE(dlg->m_btnFont->font().pixelSize(), 12);
}

// stored is in the model before the dialog opens, typed goes into the spin box, and kept is what
// the model has afterwards. which is the index used by spinOf and fieldOf.
void TestQTextStyleSettingDlg::thresholds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("kept");
    for (int kind : {int(Watermark), int(Subtitle)}) {
        const char* k = kind == Watermark ? "watermark" : "subtitle";
        // A change counts only when it is greater than 0.01. This one is exactly 0.01, so the box
        // shows the new number while the model keeps 0.
        QTest::addRow("%s 0 to 0.01 not written", k) << kind << 0 << 0.0 << 0.01 << 0.0;
        QTest::addRow("%s 0 to 0.02 written", k) << kind << 0 << 0.0 << 0.02 << 0.02;
        // In doubles 0.06 - 0.05 is slightly less than 0.01, so nothing is written.
        QTest::addRow("%s 0.05 to 0.06 not written", k) << kind << 2 << 0.05 << 0.06 << 0.05;
        // In doubles 0.05 - 0.04 is slightly more than 0.01, so this step of the same nominal size
        // is written. The two rows pin down a plain comparison of doubles; one with a tolerance
        // would fail one of them.
        QTest::addRow("%s 0.05 to 0.04 written", k) << kind << 3 << 0.05 << 0.04 << 0.04;
        QTest::addRow("%s outline 1 to 3.5", k) << kind << 1 << 1.0 << 3.5 << 3.5;
        QTest::addRow("%s spacing to -20", k) << kind << 2 << 0.0 << -20.0 << -20.0;
    }
}

void TestQTextStyleSettingDlg::thresholds()
{
    QFETCH(int, kind);
    QFETCH(int, which);
    QFETCH(double, stored);
    QFETCH(double, typed);
    QFETCH(double, kept);
    QVideoEditingSettings model;
    VETextLook look = lookOf(kind, model);
    // Set before the first show, the one moment at which the dialog reads the model.
    look.*fieldOf(which) = stored;
    storeLook(kind, model, look);
    auto dlg = makeDialog(kind, &model);
    dlg->show();
    QBQDoubleSpinBox* spin = spinOf(*dlg, which);
    QCOMPARE(spin->value(), stored);

    spin->setValue(typed); // what a keystroke does with keyboard tracking on
    QCOMPARE(lookOf(kind, model).*fieldOf(which), kept);
    // Every control writes only its own value. A handler that stored all four boxes would pass the
    // check above and could fail here.
    for (int other = 0; other < 4; ++other)
        if (other != which)
            QCOMPARE(lookOf(kind, model).*fieldOf(other), look.*fieldOf(other));
}

// The look stores bold and italic as 0 or 1, so weights and styles have to be sorted into two
// groups each. The line for bold runs between Medium and DemiBold, and any slanted style counts as
// italic.
void TestQTextStyleSettingDlg::fontMapping_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("bold");
    QTest::addColumn<int>("italic");
    QTest::newRow("normal") << int(QFont::Normal) << int(QFont::StyleNormal) << 0 << 0;
    QTest::newRow("medium is not bold") << int(QFont::Medium) << int(QFont::StyleNormal) << 0 << 0;
    QTest::newRow("demi-bold is bold") << int(QFont::DemiBold) << int(QFont::StyleNormal) << 1 << 0;
    QTest::newRow("black is bold") << int(QFont::Black) << int(QFont::StyleNormal) << 1 << 0;
    QTest::newRow("oblique is italic") << int(QFont::Normal) << int(QFont::StyleOblique) << 0 << 1;
    QTest::newRow("bold italic") << int(QFont::Bold) << int(QFont::StyleItalic) << 1 << 1;
}

void TestQTextStyleSettingDlg::fontMapping()
{
    QFETCH(int, weight);
    QFETCH(int, style);
    QFETCH(int, bold);
    QFETCH(int, italic);
    QFont f(QStringLiteral("DejaVu Sans"), 17);
    f.setWeight(weight);
    f.setStyle(QFont::Style(style));
    // Underline is switched on and strikeout left off in each row, so mixing up the two flags
    // would be noticed.
    f.setUnderline(true);
    VETextLook look;
    // Copies family, point size and the four flags from a font into the look; fontOf goes the
    // other way.
    QTextStyleSettingDlg::takeFont(f, look);
    QCOMPARE(look.bold, bold);
    QCOMPARE(look.italic, italic);
    QCOMPARE(look.size, 17);
    QCOMPARE(look.underline, 1);
    QCOMPARE(look.strikeout, 0);
    QCOMPARE(look.font, std::string("DejaVu Sans"));

    // The next opening starts from the stored flags: bold comes back at 75.
    const QFont again = QTextStyleSettingDlg::fontOf(look);
    // The way back is lossy: Black comes back as plain bold, and oblique as italic. 75 and 50 are
    // Bold and Normal on Qt 5's weight scale.
    QCOMPARE(again.weight(), bold ? 75 : 50);
    QCOMPARE(again.style(), italic ? QFont::StyleItalic : QFont::StyleNormal);
    QCOMPARE(again.pointSize(), 17);
    QVERIFY(again.underline());
}

void TestQTextStyleSettingDlg::fontDialog()
{
    QFETCH(int, kind);
    QVideoEditingSettings model;
    VETextLook look = lookOf(kind, model);
    look.font = "DejaVu Sans";
    look.size = 20;
    look.bold = 1;
    storeLook(kind, model, look);
    auto dlg = makeDialog(kind, &model);
    dlg->show();

    // Filled from inside the dialog's event loop. Capturing it by reference works because onFont
    // returns only after the dialog has closed.
    QFont seen;
    answerNext<QFontDialog>([&seen](QFontDialog* fd) {
        seen = fd->currentFont();
        // Differs from the stored look in size, weight and slant but not in family, so each of
        // these has to be taken over on its own.
        QFont oblique(QStringLiteral("DejaVu Sans"), 14);
        oblique.setStyle(QFont::StyleOblique);
        fd->setCurrentFont(oblique);
        fd->accept();
    });
    dlg->onFont();
    // The dialog must open on the stored font, not on Qt's default.
    QCOMPARE(seen.family(), QString("DejaVu Sans"));
    QVERIFY(seen.bold());
    QCOMPARE(seen.pointSize(), 20);
    VETextLook after = lookOf(kind, model);
    QCOMPARE(after.font, std::string("DejaVu Sans"));
    QCOMPARE(after.size, 14);
    // The chosen font replaces the flags as a whole: bold was 1 and is cleared because the new
    // font is not bold.
    QCOMPARE(after.bold, 0);
    QCOMPARE(after.italic, 1);
    QCOMPARE(dlg->m_btnFont->text(), QString("DejaVu Sans"));

    // Cancelled: nothing changes.
    answerNext<QFontDialog>([](QFontDialog* fd) {
        // Another font is set before the dialog is cancelled, so a page that read the dialog
        // without looking at its result would be caught.
        fd->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 30));
        fd->reject();
    });
    dlg->onFont();
    after = lookOf(kind, model);
    QCOMPARE(after.font, std::string("DejaVu Sans"));
    QCOMPARE(after.size, 14);
}

void TestQTextStyleSettingDlg::colourDialog_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button"); // 0 text, 1 shadow, 2 outline
    QTest::addColumn<bool>("accepted");
    for (int kind : {int(Watermark), int(Subtitle)}) {
        const char* k = kind == Watermark ? "watermark" : "subtitle";
        QTest::addRow("%s text", k) << kind << 0 << true;
        QTest::addRow("%s shadow", k) << kind << 1 << true;
        QTest::addRow("%s outline", k) << kind << 2 << true;
        QTest::addRow("%s cancelled", k) << kind << 1 << false;
    }
}

void TestQTextStyleSettingDlg::colourDialog()
{
    QFETCH(int, kind);
    QFETCH(int, button);
    QFETCH(bool, accepted);
    QVideoEditingSettings model;
    // Read before the dialog exists, as the reference for the colours that must not change.
    const VETextLook before = lookOf(kind, model);
    auto dlg = makeDialog(kind, &model);
    dlg->show();
    // The two arrays run in the order of the button column: text, shadow, outline. Entry i of one
    // belongs to entry i of the other.
    QBQButtonExtend* const buttons[] = {dlg->m_btnTextColor, dlg->m_btnShadowColor, dlg->m_btnOutlineColor};
    uint32_t VETextLook::*const fields[] = {&VETextLook::colour, &VETextLook::shadowColour, &VETextLook::outlineColour};

    QColor initial;
    bool alphaShown = false;
    bool nativeOff = false;
    // The lambda captures locals by reference. That holds because the click below blocks until the
    // colour dialog has closed.
    answerNext<QColorDialog>([&](QColorDialog* cd) {
        initial = cd->currentColor();
        alphaShown = cd->testOption(QColorDialog::ShowAlphaChannel);
        nativeOff = cd->testOption(QColorDialog::DontUseNativeDialog);
        // Red 10, green 20, blue 30 and alpha 40 make 0x280A141E as ARGB: 40 is 28 in hex and
        // comes first.
        cd->setCurrentColor(QColor(10, 20, 30, 40));
        if (accepted)
            cd->accept();
        else
            cd->reject();
    });
    buttons[button]->click();
    QCOMPARE(initial.rgba(), QRgb(before.*fields[button]));
    QVERIFY(alphaShown);
    // Qt's own dialog has to be used, since a native one cannot be counted on to be a QColorDialog
    // widget that answerNext can find and operate.
    QVERIFY(nativeOff);
    const VETextLook after = lookOf(kind, model);
    for (int i = 0; i < 3; ++i) {
        // Only the clicked colour may change, and only on accept; the other two are compared with
        // their former values in every row.
        const uint32_t expected = (i == button && accepted) ? 0x280A141Eu : before.*fields[i];
        QCOMPARE(after.*fields[i], expected);
    }
    // The patch on the button follows the model, also when the dialog was cancelled.
    QCOMPARE(buttons[button]->iconColor().rgba(), QRgb(accepted ? 0x280A141Eu : before.*fields[button]));
}

void TestQTextStyleSettingDlg::reset()
{
    QFETCH(int, kind);
    QVideoEditingSettings model;
    // Fills settings outside the shared look with values of their own, to show later that Reset
    // stays away from them.
    if (kind == Subtitle) {
        VESubtitleSettings s;
        model.getSubtitleSettings(s);
        s.alpha = 99;
        s.scaleX = 150;
        s.delay = -2000;
        s.align = 2;
        s.marginH = 0.2;
        s.marginV = 0.3;
        model.setSubtitleSettings(s);
    } else {
        VEWatermarkSettings w;
        model.getWatermarkSettings(w);
        w.text.text = "keep";
        w.text.alpha = 77;
        w.image.image = "/x.png";
        model.setWatermarkSettings(w, false, false);
    }
    // Read after those settings were stored, so that storeLook puts the new look beside them.
    VETextLook look = lookOf(kind, model);
    look.font = "DejaVu Serif";
    look.size = 33;
    look.bold = look.italic = look.underline = look.strikeout = 1;
    look.colour = 0x11223344u;
    look.shadowColour = 0x55667788u;
    look.outlineColour = 0x99AABBCCu;
    look.shadowOffset = 4;
    look.outlineSize = 5;
    look.spacingH = 6;
    look.spacingV = 7;
    storeLook(kind, model, look);
    auto dlg = makeDialog(kind, &model);
    dlg->show();
    QCOMPARE(dlg->m_btnFont->text(), QString("DejaVu Serif"));

    dlg->m_btnReset->click();
    const VETextLook after = lookOf(kind, model);
    QCOMPARE(after.font, std::string());
    // Reset leaves the size and the four style flags alone. Of the font it clears only the family.
    QCOMPARE(after.size, 33);
    // The flags are 0 or 1, so a sum of 4 means that all four are still set.
    QCOMPARE(after.bold + after.italic + after.underline + after.strikeout, 4);
    QCOMPARE(after.colour, 0xFFFFFFFFu);
    // Black at alpha 0x80, about half transparent, while text and outline go back to opaque white
    // and black.
    QCOMPARE(after.shadowColour, 0x80000000u);
    QCOMPARE(after.outlineColour, 0xFF000000u);
    QCOMPARE(after.shadowOffset, 0.5);
    QCOMPARE(after.outlineSize, 1.0);
    QCOMPARE(after.spacingH, 0.05);
    QCOMPARE(after.spacingV, 0.05);
    QCOMPARE(dlg->m_btnFont->text(), QString("Default"));
    QCOMPARE(dlg->m_btnFont->font().family(), QString("Tahoma"));
    // The controls have to show the new values too. They are not loaded again by a later show, so
    // Reset itself must update them.
    QCOMPARE(dlg->m_dspSpacingV->value(), 0.05);
    QCOMPARE(dlg->m_dspShadowOff->value(), 0.5);
    QCOMPARE(dlg->m_btnShadowColor->iconColor().rgba(), QRgb(0x80000000u));
    // The dialog's Reset covers the look only; alpha, scale, delay, alignment and margins belong
    // to other controls and must survive.
    if (kind == Subtitle) {
        VESubtitleSettings s;
        model.getSubtitleSettings(s);
        QCOMPARE(s.alpha, 99);
        QCOMPARE(s.scaleX, 150);
        QCOMPARE(s.delay, int64_t(-2000));
        QCOMPARE(s.align, 2);
        QCOMPARE(s.marginH, 0.2);
        QCOMPARE(s.marginV, 0.3);
    } else {
        VEWatermarkSettings w;
        model.getWatermarkSettings(w);
        QCOMPARE(w.text.text, std::string("keep"));
        QCOMPARE(w.text.alpha, 77);
        QCOMPARE(w.image.image, std::string("/x.png"));
    }
}

void TestQTextStyleSettingDlg::watermarkCloses_data()
{
    QTest::addColumn<int>("button"); // 0 close, 1 OK, 2 Cancel
    QTest::newRow("close button") << 0;
    QTest::newRow("OK") << 1;
    QTest::newRow("Cancel") << 2;
}

// The watermark dialog ends with Rejected for all three buttons, OK included, so a caller cannot
// learn anything from the result of exec. The close is announced by emitDlgClose, sent once.
void TestQTextStyleSettingDlg::watermarkCloses()
{
    QFETCH(int, button);
    QVideoEditingSettings model;
    QWatermartTextSettingDlg dlg;
    dlg.setEditSettings(&model);
    QSignalSpy closed(&dlg, &QWatermartTextSettingDlg::emitDlgClose);
    // Stands in the order of the button column: 0 close, 1 OK, 2 Cancel.
    QAbstractButton* const buttons[] = {dlg.m_btnClose, dlg.m_btnOK, dlg.m_btnCancel};
    // A change made before closing stays, whichever way the dialog closes.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.m_dspOutlineSize->setValue(9.5); });
    QCOMPARE(execClicking(dlg, buttons[button]), int(QDialog::Rejected));
    QCOMPARE(closed.count(), 1);
    // Each change goes into the model at once, so Cancel has nothing to hold back and does not
    // undo it.
    QCOMPARE(lookOf(Watermark, model).outlineSize, 9.5);
}

void TestQTextStyleSettingDlg::watermarkEscapeSendsNothing()
{
    QVideoEditingSettings model;
    QWatermartTextSettingDlg dlg;
    dlg.setEditSettings(&model);
    QSignalSpy closed(&dlg, &QWatermartTextSettingDlg::emitDlgClose);
    // Escape ends the dialog without the path that the three buttons take: exec returns Rejected
    // as before, but emitDlgClose is not sent. Code that waits for the signal hears nothing in
    // this case.
    QTimer::singleShot(0, &dlg, [&dlg] { QTest::keyClick(&dlg, Qt::Key_Escape); });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QCOMPARE(closed.count(), 0);
}

// Here the result does depend on the button, and only OK gives Accepted.
void TestQTextStyleSettingDlg::subtitleCloses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK accepts") << 1 << int(QDialog::Accepted);
    QTest::newRow("Cancel rejects") << 2 << int(QDialog::Rejected);
    QTest::newRow("close button rejects") << 0 << int(QDialog::Rejected);
}

void TestQTextStyleSettingDlg::subtitleCloses()
{
    QFETCH(int, button);
    QFETCH(int, result);
    QVideoEditingSettings model;
    QSubtitleSettingDlg dlg;
    dlg.setEditSettings(&model);
    QAbstractButton* const buttons[] = {dlg.m_btnClose, dlg.m_btnOK, dlg.m_btnCancel};
    // Queued for the running dialog instead of being set right away, because the first show loads
    // the controls from the model and would replace a value set earlier.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.m_dspShadowOff->setValue(-7.5); });
    QCOMPARE(execClicking(dlg, buttons[button]), result);
    // OK and Cancel leave the same model.
    QCOMPARE(lookOf(Subtitle, model).shadowOffset, -7.5);
}

// The watermark's text is re-measured on the preview render, not the source.
void TestQTextStyleSettingDlg::watermarkWritesMeasureThePreview()
{
    // The recorder's functions are static, so what it holds is shared by the whole program and has
    // to be cleared first.
    RecordingPlayer::reset();
    RecordingPlayer::setAnswer("Player_GetDuration", 10e6);
    // The player's answer for the text width; it comes back below as the box width in the model.
    RecordingPlayer::setAnswer("Player_GetWatermarkTextWidth", 120);
    BQPlayerManager manager;
    manager.setPlayFile(QStringLiteral("/media/in.mp4"), VEEditConfig(), 3);
    QVideoEditingSettings model;
    model.setPlayerManager(&manager);
    VEWatermarkSettings w;
    model.getWatermarkSettings(w);
    // Read, change and store, so that there is a text to measure and the other watermark settings
    // keep their values.
    w.text.text = "Hello";
    model.setWatermarkSettings(w, false, false);

    QWatermartTextSettingDlg dlg;
    dlg.setEditSettings(&model);
    dlg.show();
    // The spy and the clear come after show, so calls and reports from loading the dialog are not
    // counted with those of the one change.
    QSignalSpy reported(&manager, &BQPlayerManager::emitWatermarkRectChange);
    RecordingPlayer::clear();
    dlg.m_dspOutlineSize->setValue(3.0);
    // One change of a value gives one report of the new rectangle, not one per player call.
    QCOMPARE(reported.count(), 1);
    const QStringList calls = RecordingPlayer::lines("Player_");
    // Only the property that changed goes to the player, followed by a refresh of the frame.
    QVERIFY(calls.contains("Player_SetWatermarkTextOutlineSize(3)"));
    QVERIFY(calls.contains("Player_RefreshVideoFrame"));
    // The bracket in the pattern matters: without it the call for the outline size, whose name
    // starts the same way, would match too. The text itself must not be sent again.
    QVERIFY(!calls.filter("Player_SetWatermarkText(").size());
    model.getWatermarkSettings(w);
    // 120 is the recorded answer, so the width was measured by the player and then stored in the
    // model.
    QCOMPARE(w.text.boxWidth, 120.0);
    QCOMPARE(w.text.outlineSize, 3.0);
}

// As Q_OBJECT is used in this source file, its moc output has to be included here, after the
// class.
QTEST_MAIN(TestQTextStyleSettingDlg)
#include "test_QTextStyleSettingDlg.moc"
