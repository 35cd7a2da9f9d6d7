/*
 * Checks a label that shortens long names to fit and lets the user rename them in an editor laid
 * over it. It keeps two texts apart: getName() is the full name, while text() is what is shown,
 * perhaps shortened. setText() sets both, and renaming changes only the name. For a rename,
 * setCanEditText(true) fills the editor from the current name, the test replaces the editor's
 * text, and RenameOK() or the Return key takes it over.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "toolkit_a/RetractLabel.h"

// The eliding label: shortened names with their tool tip, and renaming in place.
class TestRetractLabel : public QObject
{
    Q_OBJECT

    static QFont labelFont()
    {
        // This has to match the font the label uses after setPixelSize(12). The test measures text
        // with it to predict where the label shortens, so a different font would give a different
        // prefix.
        QFont font("Tahoma");
        font.setPixelSize(12);
        return font;
    }

private slots:
    void fitsWhole()
    {
        RetractLabel label;
        label.resize(300, 40);
        label.setPixelSize(12);
        label.setText("clip.mp4");
        QCOMPARE(label.text(), QString("clip.mp4"));
        QCOMPARE(label.toolTip(), QString());
        QVERIFY(label.getTextWidth() > 0);
    }

    // Shortened one character at a time: the longest prefix with "..." that fits.
    void shortensToLongestPrefix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        // The first name can wrap between words and is limited mainly by the height of two lines.
        // The second has no place to wrap and is limited by the width.
        QTest::newRow("words over two lines") << "my holiday at the sea side with the family and friends.mp4" << 2;
        QTest::newRow("one long word") << "a_rather_long_file_name_without_spaces_for_the_row.mp4" << 1;
    }

    void shortensToLongestPrefix()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        RetractLabel label;
        const QFontMetrics metrics(labelFont());
        // The height is an exact number of text lines, so a further line does not fit.
        label.resize(90, metrics.height() * lines);
        label.setPixelSize(12);
        label.setText(name);
        const QString shown = label.text();
        QVERIFY(shown.endsWith("..."));
        QCOMPARE(label.toolTip(), name);
        const QString prefix = shown.left(shown.size() - 3);
        QVERIFY(name.startsWith(prefix));
        // This repeats the fit rule on its own. Word wrap does not split a single long word, which
        // instead makes the rectangle wider than 90, so the width has to be checked as well as the
        // height.
        auto fits = [&](const QString& s) {
            const QRect r = metrics.boundingRect(QRect(0, 0, 90, 0), Qt::TextWordWrap, s);
            return r.height() <= label.height() && r.width() <= label.width();
        };
        QVERIFY(fits(shown));
        // One more character of the name must already be too much. Together with the check above,
        // this proves the prefix is the longest one, not just one that fits.
        QVERIFY(!fits(name.left(prefix.size() + 1) + "..."));
        QCOMPARE(label.getName(), name);
        // Setting a short name again clears the tool tip.
        label.setText("a.mp4");
        QCOMPARE(label.text(), QString("a.mp4"));
        QCOMPARE(label.toolTip(), QString());
    }

    void zeroHeightKeepsOnlyTheName()
    {
        RetractLabel label;
        label.resize(100, 0);
        label.setText("first.mp4");
        // With no height there is no room to lay out text, yet the second name must still replace
        // the first. The width stays at -1, meaning nothing was measured.
        label.setText("second.mp4");
        QCOMPARE(label.getName(), QString("second.mp4"));
        QCOMPARE(label.text(), QString());
        QCOMPARE(label.getTextWidth(), -1);
    }

    void forbiddenCharactersRefused_data()
    {
        // In the refused rows the kept text is both what was typed without the forbidden character
        // and what the editor held before.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("question mark") << "clip?"
                                       << "clip";
        QTest::newRow("backslash") << "clip\\"
                                   << "clip";
        QTest::newRow("slash") << "cl/ip"
                               << "clip";
        QTest::newRow("colon") << "clip:"
                               << "clip";
        QTest::newRow("quote") << "clip\""
                               << "clip";
        QTest::newRow("plain text") << "clip2"
                                    << "clip2";
    }

    void forbiddenCharactersRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        RetractLabel label;
        label.resize(200, 30);
        label.setText("clip.mp4");
        label.setCanEditText(true);
        // The editor opens with the name without its extension, although setIgnoreExten() was not
        // called, so that is the default.
        QCOMPARE(label.editor()->text(), QString("clip"));
        label.editor()->setText(typed);
        QCOMPARE(label.editor()->text(), kept);
    }

    void rename_data()
    {
        // With the extension ignored, it is cut off for the editor and joined on again afterwards:
        // "holiday" becomes "holiday.mp4". A name without a dot is edited whole and gains nothing.
        // An unchanged name is silent only in this mode; editing the whole name emits even when
        // the text is the same.
        QTest::addColumn<bool>("ignoreExtension");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownInEditor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("emits");
        QTest::newRow("keeps extension") << true << "clip.mp4"
                                         << "clip"
                                         << "holiday"
                                         << "holiday.mp4" << 1;
        QTest::newRow("unchanged emits nothing") << true << "clip.mp4"
                                                 << "clip"
                                                 << "clip"
                                                 << "clip.mp4" << 0;
        QTest::newRow("no dot") << true << "a"
                                << "a"
                                << "b"
                                << "b" << 1;
        QTest::newRow("whole name") << false << "clip.mp4"
                                    << "clip.mp4"
                                    << "new.mkv"
                                    << "new.mkv" << 1;
        QTest::newRow("whole name unchanged still emits") << false << "clip.mp4"
                                                          << "clip.mp4"
                                                          << "clip.mp4"
                                                          << "clip.mp4" << 1;
    }

    void rename()
    {
        QFETCH(bool, ignoreExtension);
        QFETCH(QString, name);
        QFETCH(QString, shownInEditor);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, emits);
        RetractLabel label;
        label.resize(200, 30);
        // The mode is set before editing starts, because setCanEditText() decides what the editor
        // shows.
        label.setIgnoreExten(ignoreExtension);
        label.setText(name);
        label.setCanEditText(true);
        QCOMPARE(label.editor()->text(), shownInEditor);
        QSignalSpy changed(&label, &RetractLabel::emitChangeName);
        label.editor()->setText(typed);
        label.RenameOK();
        QCOMPARE(changed.count(), emits);
        QCOMPARE(label.getName(), result);
        // isHidden() reads the editor's own state. isVisible() would prove nothing, since the
        // label's window was never shown.
        QVERIFY(label.editor()->isHidden());
        // The owner sets the shown text again; renaming does not.
        QCOMPARE(label.text(), name);
    }

    // Return runs the rename, and the editing-finished that follows runs it again.
    void returnThenEditingFinished()
    {
        QWidget window;
        RetractLabel* label = new RetractLabel(&window);
        label->resize(200, 30);
        label->setText("clip.mp4");
        window.show();
        // Key events are sent to a window that is really on screen, so the test waits for it to be
        // exposed. The label belongs to the window and is deleted with it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        label->setCanEditText(true);
        QSignalSpy changed(label, &RetractLabel::emitChangeName);
        label->editor()->setText("holiday");
        // QLineEdit emits returnPressed and then editingFinished. On the second run the name is
        // already "holiday.mp4" and the editor's "holiday" matches it without the extension, so
        // nothing has changed and the count stays at 1.
        QTest::keyClick(label->editor(), Qt::Key_Return);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(label->getName(), QString("holiday.mp4"));
    }

    void deactivationHidesEditor()
    {
        RetractLabel label;
        label.resize(200, 30);
        label.setText("clip.mp4");
        label.setCanEditText(true);
        QEvent deactivate(QEvent::WindowDeactivate);
        // sendEvent() delivers at once, so the editor must be hidden by the time it returns,
        // without an event loop.
        QCoreApplication::sendEvent(&label, &deactivate);
        QVERIFY(label.editor()->isHidden());
    }
};

QTEST_MAIN(TestRetractLabel)
#include "test_RetractLabel.moc"
