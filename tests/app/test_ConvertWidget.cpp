// The Convert preferences page: what it reads, the folder choice, Reset, what
// Ok hands on, retranslation and the layout it paints.
#include "app/ConvertWidget.h"
#include "common/QConverterOperate.h"
#include "common/QVideoSettingXml.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

// Tests the Convert page against the two places it deals with: the settings file behind
// QVideoSettingXml and the output folder held by QConverterOperate. Before each test the file is
// removed and the folder set to a marker, so a test can tell a folder the page handed on from one
// it left alone. A test then builds a page, changes it through its widgets or methods, and
// compares what is shown with what saveSetting() passes on. Folder dialogs are modal, so their
// answer is scheduled before OnChangePath() is called.
class TestConvertWidget : public QObject
{
    Q_OBJECT

    static QString shownPath(ConvertWidget& page) { return page.m_pathTextEdit->textEdit()->toPlainText(); }

    // Answers the next folder dialog with `folder`, or cancels it when empty.
    static void answerFolderDialog(const QString& folder, bool* seen)
    {
        // Fires inside the dialog's own event loop, after this helper has returned, so folder and
        // the pointer are captured by copy. The flag behind the pointer belongs to the caller and
        // must live until then.
        QTimer::singleShot(100, [=] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            *seen = true;
            if (folder.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder);
            // accept() is protected in QFileDialog but public in QDialog; the call through the
            // base still reaches QFileDialog's own version, as it is virtual.
            static_cast<QDialog*>(dialog)->accept();
        });
    }

private slots:
    void init()
    {
        QFile::remove(QVideoSettingXml::settingFilePath());
        QConverterOperate::setLanguageType(QStringLiteral("English"));
        // A marker that the page has no reason to show: finding it later means that nothing was
        // handed on.
        QConverterOperate::setConverterPath(QStringLiteral("/before/"));
    }

    void freshSettings()
    {
        ConvertWidget page;
        QCOMPARE(page.m_cmbFinished->count(), 3);
        QCOMPARE(page.m_cmbFinished->currentIndex(), 0);
        QCOMPARE(page.m_cmbFinished->currentText(), QStringLiteral("Do Nothing"));
        QVERIFY(ConvertWidget::defaultOutPath().endsWith(QLatin1String("/Converted/")));
        QCOMPARE(shownPath(page), ConvertWidget::defaultOutPath());
        QCOMPARE(page.m_GroupFinish->title(), QStringLiteral("When all job finished"));
        QCOMPARE(page.m_btnChange->text(), QStringLiteral("Change"));
        QVERIFY(page.m_pathTextEdit->textEdit()->isReadOnly());
        // Opening the page leaves both items in the file.
        QCOMPARE(QVideoSettingXml::GetItemValue("SHOWDOWN_ITEM", "Finished_All_Job", "x"), QStringLiteral("0"));
        QCOMPARE(QVideoSettingXml::GetItemValue("OutPut_path", "path_value", "x"), ConvertWidget::defaultOutPath());
    }

    void storedAfterAll_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("sleep") << "1" << 1;
        QTest::newRow("shut down") << "2" << 2;
        // The list has the indexes 0 to 2. Text that is no number, or a number on either side of
        // that range, must select 0, so a damaged file cannot choose sleep or shut down.
        QTest::newRow("not a number") << "soon" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("beyond the list") << "7" << 0;
        QTest::newRow("negative") << "-1" << 0;
    }

    void storedAfterAll()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        // init() has just removed the file. This read comes before the write and its result is not
        // used; keep the pair in this order.
        QVideoSettingXml::GetItemValue("SHOWDOWN_ITEM", "Finished_All_Job", "0");
        QVideoSettingXml::SetItemValue("SHOWDOWN_ITEM", "Finished_All_Job", stored);
        ConvertWidget page;
        QCOMPARE(page.m_cmbFinished->currentIndex(), index);
    }

    void okWritesTheChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("nothing") << 0;
        QTest::newRow("sleep") << 1;
        QTest::newRow("shut down") << 2;
    }

    void okWritesTheChoice()
    {
        QFETCH(int, index);
        ConvertWidget page;
        page.m_cmbFinished->setCurrentIndex(index);
        page.saveSetting();
        QCOMPARE(QVideoSettingXml::GetItemValue("SHOWDOWN_ITEM", "Finished_All_Job", "x"), QString::number(index));
        // No folder was chosen here, so saving replaces the marker with the default folder.
        QCOMPARE(QConverterOperate::getConverterPath(), ConvertWidget::defaultOutPath());
    }

    void retranslateKeepsTheChoice()
    {
        ConvertWidget page;
        page.m_cmbFinished->setCurrentIndex(2);
        page.retranslateUi();
        // Still 3 entries shows that the texts were replaced and not added to the old ones, which
        // would give 6; the index shows that refilling did not drop the choice.
        QCOMPARE(page.m_cmbFinished->count(), 3);
        QCOMPARE(page.m_cmbFinished->currentIndex(), 2);
    }

    void changeFontFollowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pixels");
        QTest::newRow("English") << "English" << 11;
        QTest::newRow("French") << "French" << 10;
        QTest::newRow("German") << "German" << 11;
    }

    void changeFontFollowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, pixels);
        QConverterOperate::setLanguageType(language);
        ConvertWidget page;
        // The dialog retranslates its pages once they are built.
        page.retranslateUi();
        QCOMPARE(page.m_btnChange->font().pixelSize(), pixels);
        // Reset stays at 11 in each row, so the smaller French font belongs to Change alone.
        QCOMPARE(page.m_btnReset->font().pixelSize(), 11);
    }

    void chosenFolderGetsOneSlash()
    {
        QTemporaryDir dir;
        ConvertWidget page;
        bool seen = false;
        answerFolderDialog(dir.path(), &seen);
        page.OnChangePath();
        QVERIFY(seen);
        // QTemporaryDir gives its path without a closing slash, so the one seen here was added by
        // the page.
        QCOMPARE(shownPath(page), dir.path() + "/");
        page.saveSetting();
        QCOMPARE(QConverterOperate::getConverterPath(), dir.path() + "/");
    }

    void refusedChoicesKeepTheFolder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        // On Linux no files can be created in /proc, not even by root, so the row does not depend
        // on which user runs the tests.
        QTest::newRow("not writable") << "/proc";
    }

    void refusedChoicesKeepTheFolder()
    {
        QFETCH(QString, answer);
        ConvertWidget page;
        page.SetOutPath(QStringLiteral("/kept/"));
        bool seen = false;
        answerFolderDialog(answer, &seen);
        page.OnChangePath();
        // Needed because an unchanged folder would also be the outcome if no dialog had come up at
        // all.
        QVERIFY(seen);
        QCOMPARE(shownPath(page), QStringLiteral("/kept/"));
        page.saveSetting();
        QCOMPARE(QConverterOperate::getConverterPath(), QStringLiteral("/kept/"));
    }

    void resetShowsTheDefaultUntilOk()
    {
        QVideoSettingXml::GetItemValue("OutPut_path", "path_value", "");
        QVideoSettingXml::SetItemValue("OutPut_path", "path_value", "/stored/");
        ConvertWidget page;
        QCOMPARE(shownPath(page), QStringLiteral("/stored/"));
        page.OnResetPath();
        QCOMPARE(shownPath(page), ConvertWidget::defaultOutPath());
        // Reset writes nothing; only Ok hands the folder on.
        QCOMPARE(QVideoSettingXml::GetItemValue("OutPut_path", "path_value", ""), QStringLiteral("/stored/"));
        QCOMPARE(QConverterOperate::getConverterPath(), QStringLiteral("/before/"));
    }

    void layoutOnAWidePage()
    {
        ConvertWidget page;
        page.resize(451, 250);
        // The page is never shown; grab() renders it, so the geometry below is read after a resize
        // and a paint.
        page.grab();
        QCOMPARE(page.m_groupOutput->geometry(), QRect(20, 5, 411, 100));
        QCOMPARE(page.m_GroupFinish->geometry(), QRect(20, 114, 411, 70));
        QCOMPARE(page.m_pathTextEdit->geometry(), QRect(20, 22, 285, 60));
        // Measured from the group's right edge: 411 - 20 - 67 = 324. The group itself is the page
        // less 20 on each side, 451 - 40 = 411.
        QCOMPARE(page.m_btnReset->geometry(), QRect(324, 27, 67, 20));
        QCOMPARE(page.m_btnChange->x(), 324);
        // QRect::bottom() is y + height - 1, so the path box ends at 22 + 60 - 1 = 81 and Change
        // at 75.
        QCOMPARE(page.m_btnChange->geometry().bottom(), page.m_pathTextEdit->geometry().bottom() - 6);
        QCOMPARE(page.m_cmbFinished->geometry(), QRect(20, 30, 140, 20));

        page.resize(520, 250);
        page.grab();
        // 69 more pixels of page go to the group, 520 - 40 = 480; the buttons move right with its
        // edge while the path box keeps its width.
        QCOMPARE(page.m_groupOutput->width(), 480);
        QCOMPARE(page.m_btnReset->x(), 480 - 20 - 67);
        QCOMPARE(page.m_pathTextEdit->width(), 285);
    }
};

QTEST_MAIN(TestConvertWidget)
#include "test_ConvertWidget.moc"
