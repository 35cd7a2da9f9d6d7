// The watermark page over a model whose preview player is recorded
// (tests/player/RecordingPlayer.cpp): what each control writes into the
// user's watermark layer, and how the layer goes to the preview.
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "tests/player/RecordingPlayer.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/QWatermarkOperationForm.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/frame/QBQMessageBox.h"

namespace {

// A page on a model wired to a manager that opened a 10 s source.
struct Wired
{
    // The order of the three members matters: the page points to the model and the model to the
    // manager, and they are destroyed from the last to the first.
    BQPlayerManager manager;
    QVideoEditingSettings model;
    QWatermarkOperationForm page;
    Wired()
    {
        // Answers are set before the source is opened, so that the manager finds a 10 s duration
        // from the start.
        RecordingPlayer::reset();
        RecordingPlayer::setAnswer("Player_GetDuration", 10e6);
        RecordingPlayer::setAnswer("Player_IsCompleted", 0);
        manager.setPlayFile(QStringLiteral("/media/in.mp4"), VEEditConfig(), 3);
        model.setPlayerManager(&manager);
        page.setEditSettings(&model);
        // The positions checked in controlsAndLayout() are worked out for this size.
        page.resize(814, 128);
        RecordingPlayer::clear();
    }
    // Returns a copy of the stored layer. Changing it has no effect on the model until it goes
    // through store().
    VEWatermarkSettings layer() const
    {
        VEWatermarkSettings w;
        model.getWatermarkSettings(w);
        return w;
    }
    // Puts a layer into the model as the starting state. Both flags are false, so it is neither
    // measured nor sent to the source, and the calls it does make are dropped and do not turn up
    // in writes().
    void store(VEWatermarkSettings w)
    {
        model.setWatermarkSettings(w, false, false);
        RecordingPlayer::clear();
    }
    // The first show loads the stored layer into the controls, which can itself write the layer.
    // Tests that are not about loading use this to start with an empty record.
    void show()
    {
        page.show();
        RecordingPlayer::clear();
    }
};

// One entry per layer handed to the player: "m" when it was measured, "s"
// when it went to the source picture, "-" for neither.
QStringList writes()
{
    // Calls ahead of the first Player_BeginSettings belong to no layer and are skipped. A begin, a
    // border alpha and a refresh give "", then "s", then "sm", which is sorted to "ms". A step
    // done twice would show as a doubled letter.
    QStringList out;
    for (const QString& line : RecordingPlayer::lines("Player_")) {
        if (line.startsWith("Player_BeginSettings"))
            out << QString();
        else if (out.isEmpty())
            continue;
        else if (line.startsWith("Player_RefreshVideoFrame"))
            out.last() += 'm';
        else if (line.startsWith("Player_SetWatermarkBorderAlpha"))
            out.last() += 's';
    }
    for (QString& w : out) {
        // Sorting makes the entry the same whichever of the two steps came first.
        std::sort(w.begin(), w.end());
        if (w.isEmpty())
            w = "-";
    }
    return out;
}

// Answers the next modal dialog of type D once it is up.
template <typename D>
void answerNext(std::function<void(D*)> answer)
{
    // A modal dialog blocks its caller, so the answer has to be queued before the dialog is
    // opened. The timer then fires from the dialog's own event loop.
    QTimer::singleShot(0, [answer] {
        // The dialog may not be up when the timer fires, so this polls for up to 5 s. The cast is
        // null for any other kind of dialog, which keeps it waiting for the right one.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<D*>(QApplication::activeModalWidget()), 5000);
        answer(qobject_cast<D*>(QApplication::activeModalWidget()));
    });
}

// Qt's own file dialog: the path typed into its name field, then Open.
struct FileAnswer
{
    QString folder; // where the dialog opened
    QStringList filters;
    QString message; // the refusal, if one came
};

// Queues the answer and returns at once. What the lambda finds is written through "seen", which
// must therefore outlive the dialog. An empty path cancels, and "refusal" says that a message box
// is expected after the choice.
void answerFileDialog(const QString& path, FileAnswer* seen, bool refusal = false)
{
    answerNext<QFileDialog>([path, seen, refusal](QFileDialog* fd) {
        // Folder and filters are noted before the dialog is answered, so a cancelled one reports
        // them too.
        seen->folder = fd->directory().absolutePath();
        seen->filters = fd->nameFilters();
        if (path.isEmpty()) {
            fd->reject();
            return;
        }
        // Queued before the file is accepted, because the message box blocks in its turn and would
        // otherwise wait for a click that does not come.
        if (refusal)
            answerNext<QBQMessageBox>([seen](QBQMessageBox* box) {
                seen->message = box->getMessage();
                box->answerButtons().first()->click();
            });
        // This is the object name inside Qt's own dialog; a native dialog has no such child.
        auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still runs the file dialog's handling of the typed name.
        static_cast<QDialog*>(fd)->accept();
    });
}

// Sends real key presses, because setText() would pass by the field's input check and would not
// emit textEdited. The old content is selected first, so the first key replaces it.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    // An empty text has no keys to send; Backspace removes the selection instead.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

bool makeWithImageMagick(const QString& from, const QString& to)
{
    QProcess p;
    p.start(QStringLiteral("convert"), {from, to});
    // False if the program cannot be started, takes longer than 30 s, crashes, reports an error or
    // leaves an empty or missing file.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
        QFileInfo(to).size() > 0;
}

} // namespace

class TestQWatermarkOperationForm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the picture that initTestCase() makes and the other tests load. It lies in m_dir and
    // is removed with it.
    QString m_png;

private slots:
    void initTestCase();
    void controlsAndLayout();
    void painting();
    void loading();
    void sliders_data();
    void sliders();
    void transparencySaysItIsOpacity();
    void typedPercentages_data();
    void typedPercentages();
    void lettersCannotBeTyped();
    void text_data();
    void text();
    void textIsOneLine();
    void choosing_data();
    void choosing();
    void cancelledChoiceChangesNothing();
    void filterListsUpperCase();
    void dialogStartsWhereAFileWasLastTaken();
    void deleteKeepsAlphaAndShowTime();
    void reset();
    void relaysAndNoModel();
};

// QtTest runs this once before the other tests.
void TestQWatermarkOperationForm::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage img(40, 30, QImage::Format_ARGB32);
    // An alpha of 120 makes the picture partly transparent, which a watermark image has to be
    // allowed to be.
    img.fill(QColor(200, 30, 30, 120));
    m_png = m_dir.filePath("alpha.png");
    QVERIFY(img.save(m_png));
}

void TestQWatermarkOperationForm::controlsAndLayout()
{
    Wired w;
    QWatermarkOperationForm& p = w.page;
    QCOMPARE(p.m_btnAddWKImg->toolTip(), QString("Add Watermark Image"));
    QCOMPARE(p.m_btnDelete->toolTip(), QString("Delete"));
    QCOMPARE(p.m_btnSetWKTFont->toolTip(), QString("Set Font"));
    QCOMPARE(p.m_btnAddWKImg->backgroundColor(), QColor(51, 50, 62));
    QCOMPARE(p.m_lblWatermarkImage->text(), QString("Image:"));
    QCOMPARE(p.m_lblWatermarkText->text(), QString("Text:"));
    QCOMPARE(p.m_lblTransparency->text(), QString("Transparency:"));
    QCOMPARE(p.m_lblTextTransparency->text(), QString("Transparency:"));
    // Worked out from the label's font, since the width in pixels depends on the fonts installed.
    QCOMPARE(p.m_lblTransparency->width(),
             QFontMetrics(p.m_lblTransparency->font()).horizontalAdvance("Transparency:"));
    QCOMPARE(p.m_lblTransparency->height(), 16);
    QCOMPARE(p.m_leAddWKText->size(), QSize(220, 22));
    QCOMPARE(p.m_leAlphaValue->size(), QSize(46, 22));
    QCOMPARE(p.m_leTextAlphaValue->size(), QSize(46, 22));
    // Nothing is loaded before the first show: the percentage fields still hold "0" although the
    // sliders already stand at 255.
    QCOMPARE(p.m_leAlphaValue->text(), QString("0"));
    QCOMPARE(p.m_leTextAlphaValue->text(), QString("0"));
    QCOMPARE(p.m_sliderAlpha->value(), 255.0);
    QCOMPARE(p.m_sliderTextAlpha->maximum(), 255.0);
    QCOMPARE(p.m_btnDelete->size(), QSize(31, 31));
    QCOMPARE(p.m_btnSetWKTFont->size(), QSize(31, 23));
    QVERIFY(p.textScrollBar());
    // The text box must scroll with the page's own scroll bar and not with the one QTextEdit makes
    // by itself.
    QCOMPARE(p.m_leAddWKText->textEdit()->verticalScrollBar(), static_cast<QScrollBar*>(p.textScrollBar()));

    // The editor's page size: 814 x 128.
    p.show();
    const int W = 814;
    QCOMPARE(p.m_lblWatermarkImage->pos(), QPoint(18, 12));
    // The label's last pixel row is 12 + 16 - 1 = 27; the button begins 20 below it, at 47.
    QCOMPARE(p.m_btnAddWKImg->pos(), QPoint(18, 12 + 16 - 1 + 20));
    // Last pixel column of the image button, one less than x plus width. The offsets of the
    // controls to its right count from here.
    const int imageRight = p.m_btnAddWKImg->x() + p.m_btnAddWKImg->width() - 1;
    // The delete button lies over the upper right corner of the image button, its 31 columns
    // ending one short of the right edge.
    QCOMPARE(p.m_btnDelete->pos(), QPoint(imageRight - 31, p.m_btnAddWKImg->y()));
    QCOMPARE(p.m_lblTransparency->pos(), QPoint(imageRight + 40, 12));
    QCOMPARE(p.m_sliderAlpha->pos(), QPoint(imageRight + 34, 12 + 15 + 35));
    QCOMPARE(p.m_leAlphaValue->pos(), QPoint(p.m_sliderAlpha->x() + p.m_sliderAlpha->width() - 1 + 8, 62));
    QCOMPARE(p.m_lblWatermarkText->pos(), QPoint(407, 12));
    QCOMPARE(p.m_leAddWKText->pos(), QPoint(407, 37));
    // The font button stands on the bottom edge of the text box: the box's last row is 37 + 21 =
    // 58, and 58 less the button's height of 23 gives 35.
    QCOMPARE(p.m_btnSetWKTFont->pos(), QPoint(407 + 219 + 8, 37 + 21 - 23));
    QCOMPARE(p.m_lblTextTransparency->pos(), QPoint(407, 68));
    QCOMPARE(p.m_sliderTextAlpha->pos(), QPoint(401, 93));
    QCOMPARE(p.m_leTextAlphaValue->pos(), QPoint(401 + 203 + 8, 93));
    // Starts at column 814 - 134 = 680, the same column where painting() expects the right panel
    // to begin.
    QCOMPARE(p.m_buttonFrom->geometry(), QRect(W - 134, 0, 134, 128));
    // Every control inside its panel and the page.
    for (QWidget* c : {static_cast<QWidget*>(p.m_btnAddWKImg), static_cast<QWidget*>(p.m_leAlphaValue)})
        QVERIFY(c->geometry().right() <= 386 && c->geometry().bottom() < 128);
    // The middle panel reaches from column 389 to 814 - 137 = 677, as painting() checks by colour.
    for (QWidget* c : {static_cast<QWidget*>(p.m_btnSetWKTFont), static_cast<QWidget*>(p.m_leTextAlphaValue)})
        QVERIFY(c->geometry().left() >= 389 && c->geometry().right() <= W - 137);
}

// Samples the page on both sides of each panel border. The panels are parted by two gaps of two
// pixels, columns 387 to 388 and 678 to 679, that show the base colour.
void TestQWatermarkOperationForm::painting()
{
    QWatermarkOperationForm page;
    page.resize(814, 128);
    // grab() renders the widget without showing it, so no window or model is needed.
    const QImage shot = page.grab().toImage();
    const QColor base(51, 50, 62), panel(67, 66, 80);
    const int y = 127;
    const QList<QPair<int, QColor>> columns = {{0, panel},   {386, panel}, {387, base}, {388, base},  {389, panel},
                                               {677, panel}, {678, base},  {679, base}, {680, panel}, {813, panel}};
    for (const auto& c : columns)
        QVERIFY2(shot.pixelColor(c.first, y) == c.second, qPrintable(QString::number(c.first)));
}

// The first show fills the controls from the model, and later shows leave them as they are.
void TestQWatermarkOperationForm::loading()
{
    Wired w;
    VEWatermarkSettings l = w.layer();
    l.image.alpha = 255;
    // 128 of 255 is 50.2 percent, shown as "50" below.
    l.text.alpha = 128;
    l.text.text = "Hi";
    l.image.image = m_png.toStdString();
    w.store(l);

    QVERIFY(w.page.m_btnDelete->isVisibleTo(&w.page)); // before loading
    // Shown directly and not through Wired::show(), which would drop the write that is checked
    // here.
    w.page.show();
    QCOMPARE(w.page.m_sliderAlpha->value(), 255.0);
    QCOMPARE(w.page.m_sliderTextAlpha->value(), 128.0);
    QCOMPARE(w.page.m_leAlphaValue->text(), QString("100"));
    QCOMPARE(w.page.m_leTextAlphaValue->text(), QString("50"));
    QCOMPARE(w.page.m_leAddWKText->textEdit()->toPlainText(), QString("Hi"));
    QVERIFY(w.page.m_btnDelete->isVisible());
    // Setting the text applies the layer again, measured, to the source.
    QCOMPARE(writes(), QStringList{"ms"});

    // Later shows load nothing.
    RecordingPlayer::clear();
    // The stored alpha changes behind the page's back. The slider staying at 128 proves that the
    // second show did not load again.
    l.text.alpha = 10;
    w.store(l);
    w.page.hide();
    w.page.show();
    QCOMPARE(w.page.m_sliderTextAlpha->value(), 128.0);
    QVERIFY(writes().isEmpty());

    // Building a second Wired empties the recorder that both share, which does no harm as the
    // first one is finished with.
    Wired empty;
    empty.page.show();
    QVERIFY(empty.page.m_btnDelete->isHidden());
    QVERIFY(!empty.page.m_btnAddWKImg->hasTagImg());
}

// A slider reports its position as a fraction from 0 to 1. The alpha is that fraction of 255,
// rounded: 0.5 gives 127.5 and becomes 128. "-" stands for a write that is neither measured nor
// sent to the source.
void TestQWatermarkOperationForm::sliders_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<int>("stored");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("written");
    for (bool image : {true, false}) {
        const char* k = image ? "image" : "text";
        QTest::addRow("%s middle", k) << image << 255 << 0.5 << 128 << "50" << QStringList{"-"};
        QTest::addRow("%s end", k) << image << 0 << 1.0 << 255 << "100" << QStringList{"-"};
        QTest::addRow("%s start", k) << image << 255 << 0.0 << 0 << "0" << QStringList{"-"};
        // 126.6 is rounded to an alpha of 127, which is 49.8 percent. The field shows 49, so
        // percentages are cut off and not rounded.
        QTest::addRow("%s 127 shows 49", k) << image << 255 << 126.6 / 255 << 127 << "49" << QStringList{"-"};
        // The alpha is already 128, so no write at all is expected, yet the field must still be
        // brought to "50".
        QTest::addRow("%s same alpha", k) << image << 128 << 0.5 << 128 << "50" << QStringList();
    }
}

void TestQWatermarkOperationForm::sliders()
{
    QFETCH(bool, image);
    QFETCH(int, stored);
    QFETCH(double, fraction);
    QFETCH(int, alpha);
    QFETCH(QString, field);
    QFETCH(QStringList, written);
    Wired w;
    // The alpha under test gets the stored value, and the other one gets 33 to show that a slider
    // leaves its neighbour alone.
    VEWatermarkSettings l = w.layer();
    (image ? l.image.alpha : l.text.alpha) = stored;
    (image ? l.text.alpha : l.image.alpha) = 33;
    w.store(l);
    w.show();
    QBQBaseSlider* slider = image ? w.page.m_sliderAlpha : w.page.m_sliderTextAlpha;
    QBQLineEdit* edit = image ? w.page.m_leAlphaValue : w.page.m_leTextAlphaValue;
    // No row expects "7", so the field must have been written anew, even where the layer was not.
    edit->setText("7");

    emit slider->sendProgressValue(fraction);
    QCOMPARE(writes(), written);
    const VEWatermarkSettings after = w.layer();
    QCOMPARE(image ? after.image.alpha : after.text.alpha, alpha);
    QCOMPARE(image ? after.text.alpha : after.image.alpha, 33);
    QCOMPARE(edit->text(), field);
}

// The label keeps its word "Transparency", but what the user points at says
// that the value is the opacity: 100, the default, draws the watermark solid.
void TestQWatermarkOperationForm::transparencySaysItIsOpacity()
{
    Wired w;
    w.show();
    QCOMPARE(w.page.m_leAlphaValue->text(), QString("100"));
    QCOMPARE(w.layer().image.alpha, 255);
    // The type is spelled out because labels, sliders and fields have no common type the compiler
    // could deduce.
    for (QWidget* target : std::initializer_list<QWidget*>{w.page.m_lblTransparency, w.page.m_sliderAlpha,
                                                           w.page.m_leAlphaValue, w.page.m_lblTextTransparency,
                                                           w.page.m_sliderTextAlpha, w.page.m_leTextAlphaValue}) {
        QToolTip::hideText();
        // The previous tip has to be gone first, or its text could pass for the one of the next
        // control.
        QTRY_VERIFY(!QToolTip::isVisible());
        const QPoint at = target->rect().center();
        // The event is sent by hand, so the test depends neither on the mouse position nor on the
        // hover delay.
        QHelpEvent hover(QEvent::ToolTip, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &hover);
        QTRY_VERIFY2(QToolTip::isVisible(), qPrintable(target->objectName()));
        QCOMPARE(QToolTip::text(), QString("Opacity: 100 is fully opaque, 0 invisible"));
    }
    QToolTip::hideText();
}

// A typed 100 gives an alpha of 254, one less than the slider's end, and the field keeps the "100"
// the user typed. An alpha of 254 turned back into a percentage would be cut to 99, so the field
// must not be refilled from the alpha.
void TestQWatermarkOperationForm::typedPercentages_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("shown");
    for (bool image : {true, false}) {
        const char* k = image ? "image" : "text";
        QTest::addRow("%s 100 gives 254", k) << image << 255 << "100" << 254 << "100";
        QTest::addRow("%s 50 gives 127", k) << image << 255 << "50" << 127 << "50";
        // A value above 100 is the case where the field itself is rewritten, from "150" to "100".
        QTest::addRow("%s 150 counts as 100", k) << image << 255 << "150" << 254 << "100";
        QTest::addRow("%s 10 gives 25", k) << image << 255 << "10" << 25 << "10";
        QTest::addRow("%s 1 gives 2", k) << image << 255 << "1" << 2 << "1";
        // An emptied field counts as 0 but stays empty, so that the user can go on typing.
        QTest::addRow("%s emptied gives 0", k) << image << 255 << "" << 0 << "";
    }
}

void TestQWatermarkOperationForm::typedPercentages()
{
    QFETCH(bool, image);
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(int, alpha);
    QFETCH(QString, shown);
    Wired w;
    VEWatermarkSettings l = w.layer();
    // Both alphas start out equal; the one that is not typed into must still have this value
    // afterwards.
    l.image.alpha = l.text.alpha = stored;
    w.store(l);
    w.show();
    QLineEdit* edit = image ? w.page.m_leAlphaValue : w.page.m_leTextAlphaValue;
    QBQBaseSlider* slider = image ? w.page.m_sliderAlpha : w.page.m_sliderTextAlpha;
    typeInto(edit, typed);
    QCOMPARE(edit->text(), shown);
    const VEWatermarkSettings after = w.layer();
    QCOMPARE(image ? after.image.alpha : after.text.alpha, alpha);
    QCOMPARE(image ? after.text.alpha : after.image.alpha, stored);
    // The slider follows the typed value without writing the layer a second time in another way.
    QCOMPARE(slider->value(), double(alpha));
    // Transparency goes to the preview render only, unmeasured; each keystroke
    // that changes the alpha is one write.
    const QStringList got = writes();
    // The number of writes is left open, since it depends on the number of keys: "100" passes
    // through 1, 10 and 100.
    QVERIFY(!got.isEmpty());
    QVERIFY2(got.count("-") == got.size(), qPrintable(got.join(',')));

    // Typing the alpha it already has writes nothing and still moves the slider.
    RecordingPlayer::clear();
    // Moves the slider away from the alpha. The signal below then brings the same text again,
    // which must put the slider back without a write.
    slider->setValue(200);
    emit edit->textEdited(edit->text());
    QVERIFY(writes().isEmpty());
    QCOMPARE(slider->value(), double(alpha));
}

void TestQWatermarkOperationForm::lettersCannotBeTyped()
{
    Wired w;
    w.show();
    // The letter and the minus sign are refused and the digits around them stay, so the result is
    // 50 and an alpha of 127.
    typeInto(w.page.m_leAlphaValue, "5a-0");
    QCOMPARE(w.page.m_leAlphaValue->text(), QString("50"));
    QCOMPARE(w.layer().image.alpha, 127);
}

void TestQWatermarkOperationForm::text_data()
{
    QTest::addColumn<bool>("startAtTrim");
    QTest::newRow("model asks for show times") << true;
    QTest::newRow("model does not") << false;
}

// Typing a new text moves its show time to the start of the trim if the model asks for that, and
// otherwise keeps the show time as stored.
void TestQWatermarkOperationForm::text()
{
    QFETCH(bool, startAtTrim);
    Wired w;
    w.model.setIsWatermarkAudioStartTime(startAtTrim);
    w.model.setTrimTimeNoSeekPlayer(2000000, 8000000);
    VEWatermarkSettings l = w.layer();
    // Small, distinct numbers that cannot be taken for a trim time or a default.
    l.text.showStart = 5;
    l.text.showEnd = 9;
    l.image.showStart = 6;
    w.store(l);
    w.show();

    QTextEdit* edit = w.page.m_leAddWKText->textEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "Hello");
    // Every keystroke rebuilds the source picture and measures the text.
    QCOMPARE(writes(), QStringList({"ms", "ms", "ms", "ms", "ms"}));
    VEWatermarkSettings after = w.layer();
    QCOMPARE(after.text.text, std::string("Hello"));
    // With the flag the start becomes the trim start of 2 s. The end becomes 0 and not the trim
    // end of 8 s.
    QCOMPARE(after.text.showStart, startAtTrim ? uint64_t(2000000) : uint64_t(5));
    QCOMPARE(after.text.showEnd, startAtTrim ? uint64_t(0) : uint64_t(9));
    // A change of text leaves the image's show time alone in both rows.
    QCOMPARE(after.image.showStart, uint64_t(6));

    // A change signal that leaves the text as it was still applies, measured,
    // and leaves the show time alone.
    after.text.showStart = 123;
    w.store(after);
    // QTextEdit reports a change even when the new text equals the old one, which is how this case
    // comes about.
    edit->setText("Hello");
    QCOMPARE(writes(), QStringList{"ms"});
    QCOMPARE(w.layer().text.showStart, uint64_t(123));
}

// Enter adds no line the box would cut off; a pasted break becomes a blank.
void TestQWatermarkOperationForm::textIsOneLine()
{
    Wired w;
    w.show();
    QTextEdit* edit = w.page.m_leAddWKText->textEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "Hello");
    // Key_Return is the main key and Key_Enter the one on the number pad; both have to be caught.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(edit, key);
    // With Shift, QTextEdit would normally insert a line break inside the same block. The block
    // count would stay 1, so it is the comparison of the plain text that catches this case.
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(edit, " World");
    QCOMPARE(edit->toPlainText(), QString("Hello World"));
    QCOMPARE(edit->document()->blockCount(), 1);
    QCOMPARE(w.layer().text.text, std::string("Hello World"));

    QApplication::clipboard()->setText(QStringLiteral("two\nlines"));
    // Puts the cursor at the end, so that the paste is appended.
    edit->moveCursor(QTextCursor::End);
    edit->paste();
    QCOMPARE(edit->toPlainText(), QString("Hello Worldtwo lines"));
    QCOMPARE(w.layer().text.text, std::string("Hello Worldtwo lines"));
    // Turning the break into a blank must not send the cursor back to the start; the "!" typed
    // next would then land in front of the text.
    QCOMPARE(edit->textCursor().position(), edit->toPlainText().size());
    QTest::keyClicks(edit, "!");
    QCOMPARE(w.layer().text.text, std::string("Hello Worldtwo lines!"));
}

void TestQWatermarkOperationForm::choosing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("startAtTrim");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("png with alpha, show times asked") << "png" << true << true;
    QTest::newRow("png with alpha, show times kept") << "png" << false << true;
    QTest::newRow("webp made by ImageMagick") << "webp" << true << true;
    QTest::newRow("upper-case JPG") << "JPG" << false << true;
    QTest::newRow("text file named .png") << "fake" << true << false;
    QTest::newRow("heic") << "heic" << true << false;
}

// Takes a picture through the whole path of button, dialog, check and layer. A usable file
// replaces the earlier image, and a refused one leaves the layer untouched and brings up a
// message.
void TestQWatermarkOperationForm::choosing()
{
    QFETCH(QString, kind);
    QFETCH(bool, startAtTrim);
    QFETCH(bool, accepted);
    QString path;
    if (kind == "png") {
        path = m_png;
    } else if (kind == "webp") {
        // Checked first, so that a missing plugin is reported as such and not as a refused
        // picture.
        QVERIFY2(QImageReader::supportedImageFormats().contains("webp"),
                 "Qt's WebP plugin is missing (qt5-image-formats-plugins)");
        path = m_dir.filePath("made.webp");
        QVERIFY(makeWithImageMagick(m_png, path));
    } else if (kind == "JPG") {
        path = m_dir.filePath("IMG_0001.JPG");
        // JPEG has no alpha channel, so the picture is converted before it is saved.
        QVERIFY(QImage(m_png).convertToFormat(QImage::Format_RGB32).save(path, "JPG"));
    } else if (kind == "fake") {
        path = m_dir.filePath("notes.png");
        // The file object goes out of scope with this branch, which writes the text to disk before
        // the dialog is opened.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture\n");
    } else {
        path = m_dir.filePath("photo.heic");
        QVERIFY(makeWithImageMagick(m_png, path));
    }

    Wired w;
    w.model.setIsWatermarkAudioStartTime(startAtTrim);
    w.model.setTrimTimeNoSeekPlayer(3000000, 9000000);
    VEWatermarkSettings l = w.layer();
    // Gives the layer an earlier image with its own alpha and show time, so that both what is
    // replaced and what is kept can be seen.
    l.image.image = "/earlier.png";
    l.image.alpha = 90;
    l.image.showStart = 11;
    l.image.showEnd = 12;
    w.store(l);
    w.show();
    // Taken before the choice, since a refusal must leave the delete button as it was, whichever
    // state that is.
    const bool deleteShown = w.page.m_btnDelete->isVisible();
    QSignalSpy opened(&w.page, &QWatermarkOperationForm::emitOpenDlg);

    FileAnswer seen;
    // Queued ahead of the click, because click() does not return until the dialog is closed.
    answerFileDialog(path, &seen, !accepted);
    w.page.m_btnAddWKImg->click();
    QCOMPARE(seen.filters, QStringList{QWatermarkOperationForm::imageFilter()});
    // The signal brackets the dialog: true when it opens and false once it is done, for a refused
    // file too.
    QCOMPARE(opened.count(), 2);
    QCOMPARE(opened.at(0).at(0).toBool(), true);
    QCOMPARE(opened.at(1).at(0).toBool(), false);

    const VEWatermarkSettings after = w.layer();
    if (accepted) {
        QVERIFY(seen.message.isEmpty());
        QCOMPARE(QString::fromStdString(after.image.image), path);
        QCOMPARE(after.image.alpha, 90);
        // Follows the same rule as a new text: start of the trim and an end of 0, or both values
        // kept.
        QCOMPARE(after.image.showStart, startAtTrim ? uint64_t(3000000) : uint64_t(11));
        QCOMPARE(after.image.showEnd, startAtTrim ? uint64_t(0) : uint64_t(12));
        QCOMPARE(writes(), QStringList{"ms"});
        QVERIFY(w.page.m_btnDelete->isVisible());
    } else {
        // The message names the file without its folder.
        QCOMPARE(seen.message,
                 QString("This image cannot be used as a watermark:\n%1").arg(QFileInfo(path).fileName()));
        QCOMPARE(after.image.image, std::string("/earlier.png"));
        QCOMPARE(after.image.showStart, uint64_t(11));
        QVERIFY(writes().isEmpty());
        QCOMPARE(w.page.m_btnDelete->isVisible(), deleteShown);
    }

    // The dialog opens next where this file was taken from.
    answerFileDialog(QString(), &seen);
    w.page.m_btnAddWKImg->click();
    QCOMPARE(seen.folder, QFileInfo(path).absolutePath());
}

void TestQWatermarkOperationForm::cancelledChoiceChangesNothing()
{
    Wired w;
    w.show();
    FileAnswer seen;
    answerFileDialog(QString(), &seen);
    // Calls the slot itself. It returns after the dialog has been cancelled.
    w.page.onSetAddWKImg();
    QVERIFY(writes().isEmpty());
    QCOMPARE(w.layer().image.image, std::string());
    QVERIFY(w.page.m_btnDelete->isHidden());

    // Without a model the dialog still opens and both signals come.
    QWatermarkOperationForm alone;
    QSignalSpy opened(&alone, &QWatermarkOperationForm::emitOpenDlg);
    // A valid picture is chosen here, yet without a model it has nowhere to go and the button
    // shows no image.
    answerFileDialog(m_png, &seen);
    alone.onSetAddWKImg();
    QCOMPARE(opened.count(), 2);
    QVERIFY(!alone.m_btnAddWKImg->hasTagImg());
}

// What a native dialog shows: it matches the patterns case-sensitively.
void TestQWatermarkOperationForm::filterListsUpperCase()
{
    QTemporaryDir dir;
    for (const char* name : {"IMG_0001.JPG", "a.jpeg", "b.PNG", "c.webp", "d.HEIC", "e.GIF", "f.bmp", "notes.txt"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Takes the patterns out of a filter of the form "Name (*.png *.PNG)": the text after the
    // bracket, without the closing one, split at the blanks.
    const QStringList patterns = QFileDialog(nullptr, QString(), QString(), QWatermarkOperationForm::imageFilter())
                                     .nameFilters()
                                     .first()
                                     .section('(', 1)
                                     .chopped(1)
                                     .split(' ');
    // QDir ignores case unless told otherwise, and a filter with just lower-case patterns would
    // then pass. Sorting by name puts "IMG_0001.JPG" before the lower-case names, in the order of
    // the list below.
    QStringList listed = QDir(dir.path()).entryList(patterns, QDir::Files | QDir::CaseSensitive, QDir::Name);
    QStringList usable{"IMG_0001.JPG", "a.jpeg", "b.PNG", "c.webp", "d.HEIC", "e.GIF", "f.bmp"};
    // Only what the image reader decodes is offered: HEIC is refused once chosen.
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    // Removes the names whose format this Qt installation cannot read, so the expectation follows
    // the plugins present. Suffixes are put in lower case because Qt lists its formats that way.
    usable.erase(std::remove_if(usable.begin(), usable.end(),
                                [&](const QString& name) {
                                    return !readable.contains(QFileInfo(name).suffix().toLower().toLatin1());
                                }),
                 usable.end());
    QVERIFY(usable.contains("c.webp"));
    QVERIFY(!usable.contains("d.HEIC"));
    QCOMPARE(listed, usable);
    // The check in the other direction: no pattern may promise a format that cannot be read.
    // mid(2) drops the "*.", so "*.JPG" is looked up as "jpg".
    for (const QString& pattern : patterns)
        QVERIFY2(readable.contains(pattern.mid(2).toLower().toLatin1()), qPrintable(pattern));
}

// The folder a file was last taken from, for every page; the user's home
// when there is none or it is gone.
void TestQWatermarkOperationForm::dialogStartsWhereAFileWasLastTaken()
{
    // Makes sure that the fallback expected at the end is the home folder of the environment the
    // test runs in.
    QCOMPARE(QDir::homePath(), qEnvironmentVariable("HOME"));
    // Held by pointer so that the folder can be deleted in the middle of the test.
    auto folder = std::make_unique<QTemporaryDir>();
    const QString picture = folder->filePath("logo.png");
    QVERIFY(QFile::copy(m_png, picture));
    FileAnswer seen;
    {
        // This page is destroyed before the next one is built, so the folder has to be remembered
        // outside the page.
        Wired w;
        w.show();
        answerFileDialog(picture, &seen);
        w.page.m_btnAddWKImg->click();
        QCOMPARE(QString::fromStdString(w.layer().image.image), picture);
    }
    Wired again;
    again.show();
    // The second round is the one that shows that the cancel in the first did not change the
    // folder.
    for (int i = 0; i < 2; ++i) { // a cancel keeps the folder
        answerFileDialog(QString(), &seen);
        again.page.m_btnAddWKImg->click();
        QCOMPARE(seen.folder, folder->path());
    }
    // Deletes the folder together with the picture; the dialog must then fall back to the home
    // folder.
    folder.reset();
    answerFileDialog(QString(), &seen);
    again.page.m_btnAddWKImg->click();
    QCOMPARE(seen.folder, QDir::homePath());
}

void TestQWatermarkOperationForm::deleteKeepsAlphaAndShowTime()
{
    Wired w;
    VEWatermarkSettings l = w.layer();
    l.image.image = m_png.toStdString();
    l.image.alpha = 77;
    l.image.showStart = 5;
    l.image.showEnd = 6;
    w.store(l);
    w.show();
    QVERIFY(w.page.m_btnDelete->isVisible());
    // Deleting clears the image path alone. Alpha and show time stay for the next image, and the
    // layer is written once, measured and to the source.
    w.page.m_btnDelete->click();
    const VEWatermarkSettings after = w.layer();
    QCOMPARE(after.image.image, std::string());
    QCOMPARE(after.image.alpha, 77);
    QCOMPARE(after.image.showStart, uint64_t(5));
    QCOMPARE(after.image.showEnd, uint64_t(6));
    QCOMPARE(writes(), QStringList{"ms"});
    QVERIFY(w.page.m_btnDelete->isHidden());
    QVERIFY(!w.page.m_btnAddWKImg->hasTagImg());
    // The next image starts with the alpha the slider shows.
    QCOMPARE(w.page.m_sliderAlpha->value(), 77.0);
}

void TestQWatermarkOperationForm::reset()
{
    Wired w;
    // Changes image, text and the layer's own value, so that a reset that skips one of the three
    // groups is noticed.
    VEWatermarkSettings l = w.layer();
    l.image.image = m_png.toStdString();
    l.image.alpha = 10;
    l.image.showStart = 7;
    l.image.angle = 30;
    l.text.text = "Gone";
    l.text.alpha = 20;
    l.text.font = "DejaVu Serif";
    l.text.spacingH = 3;
    l.editorValue = 4;
    w.store(l);
    w.show();
    RecordingPlayer::clear();

    w.page.m_buttonFrom->resetButton()->click();
    const VEWatermarkSettings after = w.layer();
    // A newly built record supplies the expected defaults, so they are not repeated here as
    // numbers.
    const VEWatermarkSettings fresh;
    QCOMPARE(after.image.image, std::string());
    QCOMPARE(after.image.alpha, 255);
    QCOMPARE(after.image.showStart, uint64_t(0));
    QCOMPARE(after.image.angle, fresh.image.angle);
    QCOMPARE(after.text.text, std::string());
    QCOMPARE(after.text.alpha, 255);
    QCOMPARE(after.text.font, fresh.text.font);
    QCOMPARE(after.text.spacingH, fresh.text.spacingH);
    QCOMPARE(after.editorValue, fresh.editorValue);
    // Measured on the preview render; the emptied text box then applies once more.
    QCOMPARE(writes().value(0), QString("m"));
    // The controls must follow the reset as well, since the page does not load the layer again on
    // a later show.
    QCOMPARE(w.page.m_sliderAlpha->value(), 255.0);
    QCOMPARE(w.page.m_sliderTextAlpha->value(), 255.0);
    QCOMPARE(w.page.m_leAlphaValue->text(), QString("100"));
    QCOMPARE(w.page.m_leTextAlphaValue->text(), QString("100"));
    QVERIFY(w.page.m_leAddWKText->textEdit()->toPlainText().isEmpty());
    QVERIFY(w.page.m_btnDelete->isHidden());
    QVERIFY(!w.page.m_btnAddWKImg->hasTagImg());
}

void TestQWatermarkOperationForm::relaysAndNoModel()
{
    // No model is set for the whole test.
    QWatermarkOperationForm page;
    QSignalSpy all(&page, &QWatermarkOperationForm::emitApplyToAll);
    QSignalSpy font(&page, &QWatermarkOperationForm::emitWatermartTextSetting);
    QSignalSpy resetSignal(&page, &QWatermarkOperationForm::emitReset);
    // These two buttons just pass a signal on and work without a model.
    page.m_buttonFrom->applyToAllButton()->click();
    page.m_btnSetWKTFont->click();
    QCOMPARE(all.count(), 1);
    QCOMPARE(font.count(), 1);

    // Without a model nothing happens and nothing breaks.
    page.show();
    page.m_buttonFrom->resetButton()->click();
    page.m_btnDelete->click();
    emit page.m_sliderAlpha->sendProgressValue(0.5);
    typeInto(page.m_leTextAlphaValue, "40");
    QTest::keyClicks(page.m_leAddWKText->textEdit(), "x");
    // Without a model the reset is not even announced.
    QCOMPARE(resetSignal.count(), 0);
    // Field and slider still hold what they had on construction, so neither the slider signal nor
    // the typed "40" had any effect.
    QCOMPARE(page.m_leAlphaValue->text(), QString("0"));
    QCOMPARE(page.m_sliderTextAlpha->value(), 255.0);
}

// The main() made here sets up the QApplication that widgets, clipboard and dialogs need.
QTEST_MAIN(TestQWatermarkOperationForm)
#include "test_QWatermarkOperationForm.moc"
