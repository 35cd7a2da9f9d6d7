/*
 * Drives the snapshot settings dialog against a real settings file: what it preselects, what OK
 * writes back, and what Cancel or the title-bar close leaves alone. Tests write the file first and
 * then build the dialog, since the dialog is expected to show the stored values from the start. A
 * subclass answers the folder chooser, and a timer clicks a button while exec() blocks. Results
 * are read back through the static getters of QVedioEditSettingXml, not from the dialog.
 */
#include "editor/QCaptureSettingDlg.h"
#include "editor/QVedioEditSettingXml.h"

#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQLineEdit.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The dialog with its folder chooser answered by the test.
class ScriptedDlg : public QCaptureSettingDlg
{
public:
    using QCaptureSettingDlg::QCaptureSettingDlg;
    // A null answer plays the part of a chooser that was cancelled.
    QString answer;
    int asked = 0;

protected:
    // Overrides the virtual chooser, so no native folder window opens and blocks the test.
    QString chooseFolder() override
    {
        ++asked;
        return answer;
    }
};

// Replaces the whole settings file with one element. The folder is escaped because a character
// such as & or a quote would break the XML attribute.
void writeSettings(const QString& suffix, const QString& folder)
{
    QFile file(QVedioEditSettingXml::settingFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QString("<ROOTITEM><Screenshots IMG_SUFFIX=\"%1\" IMG_Folder=\"%2\"/></ROOTITEM>")
                   .arg(suffix, folder.toHtmlEscaped())
                   .toUtf8());
}

// Runs the dialog modally and clicks `button` once it is up.
int execClicking(QCaptureSettingDlg& dlg, QAbstractButton* button)
{
    // The click has to be queued before exec(), which blocks until the dialog closes; a zero timer
    // fires once the dialog's event loop runs. Passing the button as context cancels the click if
    // the button is destroyed first.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    return dlg.exec();
}

} // namespace

class TestQCaptureSettingDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Runs before each test function and each data row. The settings path is shared, so without
    // the removal one test's values would leak into the next.
    void init() { QFile::remove(QVedioEditSettingXml::settingFilePath()); }

    void look()
    {
        ScriptedDlg dlg;
        QCOMPARE(dlg.getDlgTitle(), QString("Snapshot Setting"));
        QCOMPARE(dlg.windowTitle(), QString("Snapshot Setting"));
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dlg.font().family(), QString("Tahoma"));
        QVERIFY(!dlg.backgroundImage().isNull());
        QStringList texts;
        // The labels are found by their text, so their order and object names do not matter.
        for (QLabel* label : dlg.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains("Format:"));
        QVERIFY(texts.contains("Save to:"));
        QCOMPARE(dlg.suffixCombo()->count(), 2);
        QCOMPARE(dlg.suffixCombo()->itemText(0), QString("JPG"));
        QCOMPARE(dlg.suffixCombo()->itemText(1), QString("PNG"));
        QCOMPARE(dlg.pathEdit()->placeholderText(), QString("Please choose destination folder"));
        QCOMPARE(dlg.okButton()->text(), QString("OK"));
        QCOMPARE(dlg.cancelButton()->text(), QString("Cancel"));
        // Everything inside the dialog.
        for (QWidget* child : dlg.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(dlg.rect().contains(child->geometry()), qPrintable(child->metaObject()->className()));
    }

    void preselection_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("PNG") << "PNG" << 1;
        QTest::newRow("JPG") << "JPG" << 0;
        // A suffix that is not in the list selects nothing, index -1, instead of falling back to
        // JPG.
        QTest::newRow("unknown") << "BMP" << -1;
        // The null string tells the test to write no file at all; the dialog then starts on JPG,
        // index 0.
        QTest::newRow("no file") << QString() << 0;
    }
    void preselection()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        if (!stored.isNull())
            writeSettings(stored, m_dir.path() + "/shots/");
        ScriptedDlg dlg;
        QCOMPARE(dlg.suffixCombo()->currentIndex(), index);
    }

    void folderIsShownWithSlashesAndCreated()
    {
        // Backslashes are stored on purpose: the dialog has to show them as forward slashes, keep
        // the trailing one and create both missing folder levels.
        const QString stored = m_dir.path() + "\\made\\here\\";
        writeSettings("JPG", stored);
        ScriptedDlg dlg;
        const QString expected = m_dir.path() + "/made/here/";
        QCOMPARE(dlg.savePath(), expected);
        QCOMPARE(dlg.pathEdit()->text(), expected);
        QVERIFY(QDir(expected).exists());
    }

    void okStoresBothAndAccepts()
    {
        writeSettings("PNG", m_dir.path() + "/a/");
        ScriptedDlg dlg;
        // The spy has to be connected before exec(), because the signal is sent while the dialog
        // closes.
        QSignalSpy closed(&dlg, &QCaptureSettingDlg::emitDlgClose);
        dlg.suffixCombo()->setCurrentIndex(0);
        // The chosen folder has no trailing slash, and the path is expected to be shown and stored
        // just as it was answered.
        dlg.answer = m_dir.path() + "/b";
        dlg.onOpenPath();
        QCOMPARE(dlg.pathEdit()->text(), m_dir.path() + "/b");
        QCOMPARE(execClicking(dlg, dlg.okButton()), int(QDialog::Accepted));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(QVedioEditSettingXml::getCaptureImgSuffix(), QString("JPG"));
        QCOMPARE(QVedioEditSettingXml::getCaptrueImaSavePath(), m_dir.path() + "/b");
    }

    void okWithoutChangesWritesTheSameValues()
    {
        writeSettings("PNG", m_dir.path() + "/same/");
        ScriptedDlg dlg;
        QCOMPARE(execClicking(dlg, dlg.okButton()), int(QDialog::Accepted));
        QCOMPARE(QVedioEditSettingXml::getCaptureImgSuffix(), QString("PNG"));
        QCOMPARE(QVedioEditSettingXml::getCaptrueImaSavePath(), m_dir.path() + "/same/");
    }

    void cancelAndCloseReject_data()
    {
        QTest::addColumn<bool>("useClose");
        QTest::newRow("Cancel") << false;
        QTest::newRow("title-bar close") << true;
    }
    void cancelAndCloseReject()
    {
        QFETCH(bool, useClose);
        writeSettings("PNG", m_dir.path() + "/kept/");
        ScriptedDlg dlg;
        QSignalSpy closed(&dlg, &QCaptureSettingDlg::emitDlgClose);
        // The combo is moved from PNG to JPG, so finding PNG in the file afterwards proves that
        // the change was discarded.
        dlg.suffixCombo()->setCurrentIndex(0);
        // The cast gives both branches of the conditional the same pointer type.
        QAbstractButton* button = useClose ? static_cast<QAbstractButton*>(dlg.closeButton()) : dlg.cancelButton();
        QCOMPARE(execClicking(dlg, button), int(QDialog::Rejected));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(QVedioEditSettingXml::getCaptureImgSuffix(), QString("PNG"));

        // Run again: the signal comes once more, once.
        QCOMPARE(execClicking(dlg, dlg.okButton()), int(QDialog::Accepted));
        // The spy keeps counting across both runs: one signal from the rejected run and one from
        // the accepted run.
        QCOMPARE(closed.count(), 2);
    }

    void cancelledChooserKeepsTheFolder()
    {
        writeSettings("JPG", m_dir.path() + "/kept/");
        ScriptedDlg dlg;
        dlg.answer = QString();
        // Here the chooser is reached through the browse button, which also covers its connection
        // to the dialog.
        dlg.browseButton()->click();
        QCOMPARE(dlg.asked, 1);
        QCOMPARE(dlg.savePath(), m_dir.path() + "/kept/");
        QCOMPARE(dlg.pathEdit()->text(), m_dir.path() + "/kept/");
    }
};

QTEST_MAIN(TestQCaptureSettingDlg)
#include "test_QCaptureSettingDlg.moc"
