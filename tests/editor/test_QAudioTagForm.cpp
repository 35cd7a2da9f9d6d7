/*
 * Runs a tag page widget against a real settings model and checks that values pass correctly both
 * ways: from a record into the fields on the first show, and from edits back into the record. The
 * Page helper joins model and form and shows the form, so a test can act on the fields and then
 * read the model to see what was written. Static text helpers for track and disc numbers are
 * checked separately from data tables. Cover tests click through a modal file dialog, which a
 * timer armed before the click answers from inside the dialog's own event loop. The form's chosen
 * image folder outlives a single page, so the order of steps in the cover test matters.
 */
#include "editor/pages/QAudioTagForm.h"
#include "editor/QVideoEditingSettings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

// The tag page as a widget over a model without a player.
class TestQAudioTagForm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Converts through UTF-8 explicitly; qs() reads the bytes back as UTF-8, so the two are
    // inverse for ordinary text and records compare correctly whatever the local encoding.
    static std::string str(const QString& s) { return s.toUtf8().toStdString(); }
    static QString qs(const std::string& s) { return QString::fromStdString(s); }

    static QByteArray png(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(40, 120, 200));
        QByteArray bytes;
        // The buffer writes straight into bytes and keeps a pointer to it, so bytes is declared
        // first and outlives it. With no file name to take a suffix from, save() must be told the
        // format.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Shows a page over a model holding the record; the first show loads it.
    struct Page
    {
        // Members are destroyed in reverse order, so declaring the model first keeps it alive
        // until the form that was given its address is gone.
        QVideoEditingSettings model;
        QAudioTagForm form;
        explicit Page(const VEAudioTagInfo& record)
        {
            // The copy gives the setter a modifiable object, while the caller's record stays as it
            // was for later comparison.
            VEAudioTagInfo copy = record;
            model.setAudioTagInfo(copy);
            // The model must be attached and filled before show(), because the first show is when
            // the fields are loaded; a later show does not load them again.
            form.setEditSettings(&model);
            form.resize(800, 500);
            form.show();
        }
        VEAudioTagInfo record()
        {
            // Reads from the model and not from the widgets, so a matching value proves that the
            // page wrote its edit through.
            VEAudioTagInfo info;
            model.getAudioTagInfo(info);
            return info;
        }
    };

    // Answers the next file dialog of the page: reports its folder, filter
    // and visible files, then picks the file (or cancels for an empty one).
    struct DialogSeen
    {
        QString folder;
        QStringList filters;
        QStringList listed;
    };
    // Types the path as a user would and presses Return.
    static void pickIn(QFileDialog* dialog, const QString& path)
    {
        // The file name field is found by the object name Qt gives it inside its own dialog. If it
        // is absent, the dialog is rejected so that the click that opened it can return and the
        // test fails on a comparison instead of hanging.
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!edit) {
            dialog->reject();
            return;
        }
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
        // Return may leave the dialog open, for instance when the path is not accepted. Closing it
        // here ends the modal loop in that case too.
        if (dialog->isVisible())
            dialog->reject();
    }

    static void answerDialog(const QString& pick, DialogSeen* seen)
    {
        // Call this before the click that opens the dialog, since the click does not return until
        // the dialog is closed. The pointer is kept by the lambda, so the DialogSeen must live
        // until the answer has been given.
        QTimer::singleShot(50, [pick, seen]() {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // No dialog is up yet, so the same request is queued again for another 50 ms later.
            if (!dialog)
                return answerDialog(pick, seen);
            seen->folder = dialog->directory().absolutePath();
            seen->filters = dialog->nameFilters();
            if (auto* view = dialog->findChild<QListView*>("listView")) {
                // The folder is read in the background: give it a moment.
                QElapsedTimer clock;
                clock.start();
                // Stops as soon as the wanted name is listed, after one reading for a cancel, or
                // after about 3 seconds. The names are stored before the check, so a timeout still
                // leaves the last reading for the failure message.
                while (clock.elapsed() < 3000) {
                    QStringList names;
                    for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                        names << view->model()->index(r, 0, view->rootIndex()).data().toString();
                    seen->listed = names;
                    if (pick.isEmpty() || names.contains(QFileInfo(pick).fileName()))
                        break;
                    // qWait runs the event loop, which lets the directory model deliver its rows;
                    // a plain sleep would block them.
                    QTest::qWait(20);
                }
            }
            if (pick.isEmpty()) {
                dialog->reject();
            } else {
                pickIn(dialog, pick);
            }
        });
    }

private slots:
    // Qt Test skips the test functions when this one fails, so later code can use the directory
    // without checking it again.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void splitTrackText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("number and count") << "5/12"
                                          << "5"
                                          << "12";
        QTest::newRow("number alone") << "5"
                                      << "5"
                                      << "0";
        QTest::newRow("count alone") << "/12"
                                     << "0"
                                     << "12";
        QTest::newRow("backslash") << "5\\12"
                                   << "5"
                                   << "12";
        QTest::newRow("empty") << ""
                               << "0"
                               << "0";
        QTest::newRow("only the first slash splits") << "1/2/3"
                                                     << "1"
                                                     << "2/3";
        // An empty part after the slash leaves the second value alone, so it is still the "0" it
        // started with.
        QTest::newRow("trailing slash") << "7/"
                                        << "7"
                                        << "0";
    }
    void splitTrackText()
    {
        QFETCH(QString, value);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The page starts both from "0", as its loading does.
        QString a = "0", b = "0";
        QAudioTagForm::analysisTrackValue(value, a, b);
        QCOMPARE(a, first);
        QCOMPARE(b, second);
        // Starting from values other than "0" shows that a null string leaves both outputs
        // untouched instead of resetting them. This is why the "empty" row above gives "0" and
        // "0".
        a = "a";
        b = "b";
        QAudioTagForm::analysisTrackValue(QString(), a, b);
        QCOMPARE(a + b, QString("ab"));
    }

    void composeTrackText_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("text");
        QTest::newRow("leading zero, no count") << "05"
                                                << ""
                                                << "5";
        QTest::newRow("number and count") << "5"
                                          << "12"
                                          << "5/12";
        // A count has no meaning without a number, so a first part of zero empties the whole text:
        // "0" with "12" gives "", not "0/12".
        QTest::newRow("no number, count dropped") << "0"
                                                  << "12"
                                                  << "";
        QTest::newRow("empty number") << ""
                                      << "12"
                                      << "";
        QTest::newRow("letters count as 0") << "ab"
                                            << "3"
                                            << "";
        QTest::newRow("zero count") << "3"
                                    << "0"
                                    << "3";
    }
    void composeTrackText()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, text);
        QCOMPARE(QAudioTagForm::getDiscAndTrackStr(first, second), text);
    }

    void controlsAndTexts()
    {
        QAudioTagForm form;
        // Finds descendants by object name, not by variable name, so the count depends on the
        // names given to the child widgets. Adding or removing one that starts with "m_" means
        // changing 29.
        QCOMPARE(form.findChildren<QWidget*>(QRegularExpression("^m_")).size(), 29);
        QCOMPARE(form.m_labTitle->text(), QString("Title:"));
        QCOMPARE(form.m_labDisc->text(), QString("Disc Num:"));
        QCOMPARE(form.m_labTrackOf->text(), QString("of"));
        QCOMPARE(form.m_labCover->text(), QString("Cover:"));
        QCOMPARE(form.m_labComments->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(form.m_labTitle->font().pixelSize(), 12);
        QCOMPARE(form.m_editTitle->font().pixelSize(), 10);
        QCOMPARE(form.m_editTitle->palette().color(QPalette::Text), QColor(251, 251, 251));
        QCOMPARE(form.m_labYear->palette().color(QPalette::WindowText), QColor(214, 214, 214));
        QCOMPARE(form.m_btnTagImg->toolTip(), QString("Add Image"));
        QCOMPARE(form.m_btnTagImg->size(), QSize(125, 125));
        QCOMPARE(form.m_btnDelete->size(), QSize(31, 31));
        QCOMPARE(form.m_editGenre->btnMargins(), QMargins(113, 10, 0, 0));
        QCOMPARE(form.m_editGenre->drawTextMargins(), QMargins(0, 0, 12, 0));
        // One more than the 21 genres checked in genreList, so the whole list fits in the popup.
        QCOMPARE(form.m_editGenre->maxVisibleItems(), 22);
        QVERIFY(form.m_editGenre->isEditable());
        QCOMPARE(form.m_editComments->textEdit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Nothing is loaded before the first show.
        QVERIFY(form.m_editTitle->text().isEmpty());
    }

    void genreList()
    {
        QAudioTagForm form;
        QCOMPARE(form.m_editGenre->count(), 21);
        QCOMPARE(form.m_editGenre->itemText(0), QString("Alternative"));
        QCOMPARE(form.m_editGenre->itemText(17), QString("R&B"));
        QCOMPARE(form.m_editGenre->itemText(20), QString("Trance"));
        QStringList items;
        for (int i = 0; i < form.m_editGenre->count(); ++i)
            items << form.m_editGenre->itemText(i);
        QCOMPARE(items, QAudioTagForm::genreList());

        // The genre of a loaded record must be shown and kept exactly as it is, without being
        // replaced by a list entry. Choosing index 17 afterwards must overwrite it with "R&B".
        for (const char* genre : {"Altemative", "Synthwave"}) {
            VEAudioTagInfo record;
            record.genre = genre;
            Page page(record);
            QCOMPARE(page.form.m_editGenre->currentText(), QString(genre));
            QCOMPARE(page.record().genre, std::string(genre));
            page.form.m_editGenre->setCurrentIndex(17);
            QCOMPARE(page.record().genre, std::string("R&B"));
        }
    }

    void firstShowNormalises_data()
    {
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown1");
        QTest::addColumn<QString>("shown2");
        QTest::newRow("leading zero") << "05/12"
                                      << "5/12"
                                      << "05"
                                      << "12";
        QTest::newRow("no number") << "0/12"
                                   << ""
                                   << "0"
                                   << "12";
        QTest::newRow("count only") << "/12"
                                    << ""
                                    << "0"
                                    << "12";
        QTest::newRow("letters shown as they are") << "ab"
                                                   << ""
                                                   << "ab"
                                                   << "0";
        QTest::newRow("empty") << ""
                               << ""
                               << "0"
                               << "0";
    }
    void firstShowNormalises()
    {
        QFETCH(QString, track);
        QFETCH(QString, stored);
        QFETCH(QString, shown1);
        QFETCH(QString, shown2);
        // Track and disc follow the same rules, so each row is run for both. A new Page is needed
        // each time because loading happens on the first show only.
        for (bool disc : {false, true}) {
            VEAudioTagInfo record;
            (disc ? record.disc : record.track) = str(track);
            Page page(record);
            QCOMPARE(qs(disc ? page.record().disc : page.record().track), stored);
            QCOMPARE((disc ? page.form.m_editDisc1 : page.form.m_editTrack1)->text(), shown1);
            QCOMPARE((disc ? page.form.m_editDisc2 : page.form.m_editTrack2)->text(), shown2);
            // The page counts as changed exactly when loading rewrote the stored text: "05/12"
            // becomes "5/12" and reports a change, while an empty value stays empty and does not.
            // The fields keep the text as split, so "05" is still shown.
            QCOMPARE(page.form.audioTagInfoChange(), stored != track);
        }
    }

    void firstShowYearCommentAndCut()
    {
        VEAudioTagInfo record;
        record.date = "2011-05-03";
        record.comment = "<b>word</b>";
        // The explicit length of 8 keeps the zero byte and the text after it in the string;
        // without it the literal would already end at "Cut" and nothing would be tested.
        record.title = std::string("Cut\0here", 8);
        record.albumArtist = "Kept";
        Page page(record);
        QCOMPARE(page.form.m_editYear->text(), QString("2011"));
        const VEAudioTagInfo after = page.record();
        // The record came with a date but no year, so loading takes the first part of "2011-05-03"
        // as the year and writes it back, leaving the date itself alone.
        QCOMPARE(after.year, std::string("2011"));
        QCOMPARE(after.date, std::string("2011-05-03"));
        QCOMPARE(after.comment, std::string("word"));
        QCOMPARE(after.title, std::string("Cut"));
        QCOMPARE(after.albumArtist, std::string("Kept"));
        QVERIFY(page.form.audioTagInfoChange());
        // A later show loads nothing again.
        VEAudioTagInfo other;
        other.title = "Elsewhere";
        page.model.setAudioTagInfo(other);
        page.form.hide();
        page.form.show();
        QCOMPARE(page.form.m_editTitle->text(), QString("Cut"));
    }

    void recordInPageFormsIsUnchangedUntilEdit()
    {
        // Every value here is already in the form the page would write, such as "3/12" without a
        // leading zero and a comment without markup, so loading has nothing to rewrite.
        VEAudioTagInfo record;
        record.title = "Hi";
        record.artist = "Ann";
        record.album = "Blue";
        record.composer = "C";
        record.grouping = "G";
        record.copyright = "(c)";
        record.comment = "plain";
        record.track = "3/12";
        record.disc = "1";
        record.year = "1999";
        record.genre = "Rock";
        record.cover = png(QSize(20, 20)).toStdString();
        Page page(record);
        QVERIFY(!page.form.audioTagInfoChange());
        QVERIFY(page.form.m_btnDelete->isVisible());
        // The typed letter lands after the loaded text, turning "Blue" into "Blues", and this
        // single edit must be enough to set the change flag.
        QTest::keyClicks(page.form.m_editAlbum, "s");
        QCOMPARE(page.record().album, std::string("Blues"));
        QVERIFY(page.form.audioTagInfoChange());
    }

    void typingWritesEachField()
    {
        // Braces are needed: with round brackets this line would declare a function instead of
        // creating a page.
        Page page{VEAudioTagInfo()};
        // The empty record shows "0" in both fields.
        QCOMPARE(page.form.m_editTrack1->text(), QString("0"));
        // The "0" is cleared first so that typing does not append to it. With "3" and an empty
        // count the record is "3"; adding "12" makes it "3/12".
        page.form.m_editTrack1->clear();
        QTest::keyClicks(page.form.m_editTrack1, "3");
        page.form.m_editTrack2->clear();
        QCOMPARE(page.record().track, std::string("3"));
        QTest::keyClicks(page.form.m_editTrack2, "12");
        QCOMPARE(page.record().track, std::string("3/12"));
        page.form.m_editTrack1->selectAll();
        // Emptying the number drops the count as well, although "12" is still in the second field.
        QTest::keyClick(page.form.m_editTrack1, Qt::Key_Backspace);
        QCOMPARE(page.record().track, std::string());

        // Letters never reach the number fields.
        QTest::keyClicks(page.form.m_editYear, "2x0y2z0");
        QCOMPARE(page.form.m_editYear->text(), QString("2020"));
        QCOMPARE(page.record().year, std::string("2020"));
        page.form.m_editDisc1->clear();
        QTest::keyClicks(page.form.m_editDisc1, "a2");
        QCOMPARE(page.record().disc, std::string("2"));

        // The two bytes are the UTF-8 form of one accented letter, and the record must hold the
        // same bytes.
        page.form.m_editTitle->insert(QString::fromUtf8("H\xc3\xa9"));
        QCOMPARE(page.record().title, std::string("H\xc3\xa9"));
        page.form.m_editComments->textEdit()->setPlainText("two\nlines");
        QCOMPARE(page.record().comment, std::string("two\nlines"));
        // Only the year's field changes; the date stays as read.
        QVERIFY(page.record().date.empty());
    }

    void withoutModel()
    {
        QAudioTagForm form;
        form.show();
        QTest::keyClicks(form.m_editTitle, "x");
        // With no model attached, typing and setting a picture must still work on the widgets
        // alone, and the picture must still bring up the delete button.
        QVERIFY(form.setTagImg(png(QSize(8, 8)).toStdString(), 0));
        QVERIFY(form.m_btnDelete->isVisible());
    }

    void coverChoiceAndDelete()
    {
        const QString folder = m_dir.filePath("pictures");
        QVERIFY(QDir().mkpath(folder));
        const QByteArray picture = png(QSize(60, 40));
        const QString pngPath = folder + "/cover.png";
        const QString jpgPath = folder + "/SHOT.JPG";
        // The suffix fits a picture but the content is plain text, so the file can be picked yet
        // cannot be decoded.
        const QString fakePath = folder + "/notes.png";
        QFile f(pngPath);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(picture) == picture.size());
        f.close();
        QVERIFY(QImage(40, 30, QImage::Format_RGB32).save(jpgPath, "JPG"));
        QFile t(fakePath);
        QVERIFY(t.open(QIODevice::WriteOnly) && t.write("not a picture") > 0);
        t.close();

        Page page{VEAudioTagInfo()};
        // isHidden() asks about the button itself, while isVisible() also needs its parents to be
        // shown, which Page has taken care of.
        QVERIFY(page.form.m_btnDelete->isHidden());

        // The process's first dialog opens in "."; a cancel changes nothing.
        DialogSeen seen;
        answerDialog(QString(), &seen);
        page.form.m_btnTagImg->click();
        QCOMPARE(seen.folder, QDir(".").absolutePath());
        QCOMPARE(QAudioTagForm::imageDialogFolder(), QString("."));
        QVERIFY(seen.filters.join(" ").contains("*.JPG"));

        // Clearing the result keeps values from the previous dialog from passing for those of the
        // next one.
        seen = DialogSeen();
        answerDialog(pngPath, &seen);
        page.form.m_btnTagImg->click();
        // The cover must be the file's own bytes, not the picture encoded again.
        QCOMPARE(page.record().cover, picture.toStdString());
        QVERIFY(page.form.m_btnDelete->isVisible());
        QVERIFY(page.form.m_btnTagImg->hasTagImg());
        QCOMPARE(page.form.getThumbnailPath(), pngPath);

        // Another page of the process opens in the folder chosen last, and
        // lists the camera picture.
        Page second{VEAudioTagInfo()};
        seen = DialogSeen();
        answerDialog(fakePath, &seen);
        second.form.m_btnTagImg->click();
        // Relies on the successful pick above having moved the shared folder from "." to the
        // pictures folder; the earlier cancel had left it unchanged.
        QCOMPARE(seen.folder, folder);
        QVERIFY2(seen.listed.contains("SHOT.JPG"), qPrintable(seen.listed.join(",")));
        // Not a picture: the plain button, but its bytes are the cover.
        QCOMPARE(second.record().cover, std::string("not a picture"));
        QVERIFY(second.form.m_btnDelete->isHidden());
        QVERIFY(!second.form.m_btnTagImg->hasTagImg());
        QVERIFY(second.form.getThumbnailPath().isEmpty());

        page.form.m_btnDelete->click();
        QVERIFY(page.record().cover.empty());
        QVERIFY(page.form.m_btnDelete->isHidden());
        QVERIFY(page.form.getThumbnailPath().isEmpty());
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("editor size") << QSize(918, 551);
        QTest::newRow("odd size") << QSize(1001, 700);
    }
    void layout()
    {
        QFETCH(QSize, size);
        QAudioTagForm form;
        form.resize(size);
        form.show();
        // The contents form a 533 by 319 block centred in the page, and integer division rounds
        // the offsets down. For 918 by 551 this gives L = 192, T = 116 and right = 716; for 1001
        // by 700 it gives 234, 190 and 757.
        const int L = (size.width() - 533) / 2;
        const int T = (size.height() - 319) / 2;
        const int right = size.width() - L - 10;
        QCOMPARE(form.m_labTitle->pos(), QPoint(L - 10, T));
        QCOMPARE(form.m_editTitle->pos(), QPoint(L + 68, T));
        QCOMPARE(form.m_labAlbum->y(), T + 45);
        QCOMPARE(form.m_editCopyright->y(), T + 225);
        QCOMPARE(form.m_editComments->pos(), QPoint(L + 68, T + 270));
        QCOMPARE(form.m_editDisc2->geometry(), QRect(right - 49, T, 49, 25));
        QCOMPARE(form.m_labDiscOf->x(), right - 49 - 6 - 21);
        // The two number fields and the "of" between them take 49 + 6 + 21 + 49 = 125 pixels, so
        // this field starts at the same x as the 125 wide year, genre and cover controls below,
        // 591 at the first size.
        QCOMPARE(form.m_editDisc1->x(), right - 49 - 6 - 21 - 49);
        QCOMPARE(form.m_labDisc->x(), right - 49 - 6 - 21 - 49 - 7 - 70);
        QCOMPARE(form.m_editTrack2->pos(), QPoint(right - 49, T + 45));
        QCOMPARE(form.m_editYear->pos(), QPoint(right - 125, T + 90));
        QCOMPARE(form.m_labYear->x(), right - 125 - 8 - 70);
        QCOMPARE(form.m_editGenre->pos(), QPoint(right - 125, T + 135));
        QCOMPARE(form.m_btnTagImg->geometry(), QRect(right - 125, T + 180, 125, 125));
        QCOMPARE(form.m_labCover->pos(), QPoint(right - 125 - 8 - 70, T + 180));
        // The delete button sits in the cover button's top right corner, so both must share that
        // point.
        QCOMPARE(form.m_btnDelete->geometry().topRight(), form.m_btnTagImg->geometry().topRight());
        QVERIFY(form.rect().contains(form.m_editComments->geometry()));
    }
};

// Creates the application object the widgets need and runs the private slots in the order they are
// declared; the ones ending in _data only supply rows to their namesakes.
QTEST_MAIN(TestQAudioTagForm)
#include "test_QAudioTagForm.moc"
