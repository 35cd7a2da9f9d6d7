// The Preferences dialog on a real screen: its frame, tabs and buttons, what
// Ok, Cancel and the close button save, and screenshots of it, of About and
// of the link dialog.
#include "app/AppWebAddress.h"
#include "app/ConvertWidget.h"
#include "app/GeneralWidget.h"
#include "app/QAboutDlg.h"
#include "app/QMessageCommonDlg.h"
#include "app/QPreferencesDlg.h"
#include "common/QConverterOperate.h"
#include "common/QVideoSettingXml.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

// The settings file, the language and the converter path are shared by the whole process, so
// init() puts them back before each test. Tests of the modal dialog queue their clicks on a timer
// and then call exec(), which returns once one of those clicks closes the dialog.
class TestQPreferencesDlg : public QObject
{
    Q_OBJECT

    static QString shotPath(const QString& name)
    {
        // Falls back to the system's temporary folder when the variable is unset; mkpath also
        // succeeds if the folder is already there.
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(dir);
        return dir + "/" + name;
    }

    // The window over a plain desktop colour, as a user sees it.
    static QImage onDesktop(QWidget& w)
    {
        const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage desk(shot.size(), QImage::Format_ARGB32_Premultiplied);
        desk.setDevicePixelRatio(shot.devicePixelRatio());
        // A new QImage holds undefined pixels, so it is filled before drawing; otherwise
        // see-through parts of the window would show random colours.
        desk.fill(QColor(120, 130, 150));
        QPainter p(&desk);
        p.drawImage(0, 0, shot);
        return desk;
    }

    // A file that is missing or cannot be opened reads as empty, so a before and after comparison
    // also works when nothing was ever saved.
    static QByteArray settingsFile()
    {
        QFile file(QVideoSettingXml::settingFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void showAndWait(QWidget& w)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Being exposed does not mean being fully painted; this runs the event loop a little
        // longer so that pending layout and paint events are handled.
        QTest::qWait(50);
    }

private slots:
    // Runs before each data row as well. Removing the file makes a stored value the work of the
    // current test, English fixes the texts compared below, and "/before/" is a marker that shows
    // whether the path was touched.
    void init()
    {
        QFile::remove(QVideoSettingXml::settingFilePath());
        QConverterOperate::setLanguageType(QStringLiteral("English"));
        QConverterOperate::setConverterPath(QStringLiteral("/before/"));
    }

    void frame()
    {
        QPreferencesDlg dialog;
        showAndWait(dialog);
        QCOMPARE(dialog.size(), QSize(466, 324));
        // Equal limits keep the user from resizing the window.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        const QList<QBQBaseButton*> tabs = dialog.tabButtons();
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(tabs.at(0)->text(), QStringLiteral("General"));
        QCOMPARE(tabs.at(1)->text(), QStringLiteral("Convert"));
        for (QBQBaseButton* tab : tabs)
            QCOMPARE(tab->size(), QSize(87, 26));
        // The current tab is checked and also disabled, so a second click cannot uncheck it; the
        // other one stays clickable.
        QVERIFY(tabs.at(0)->isChecked());
        QVERIFY(!tabs.at(0)->isEnabled());
        QVERIFY(!tabs.at(1)->isChecked());
        QVERIFY(tabs.at(1)->isEnabled());
        QCOMPARE(dialog.m_btnCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.m_btnOk->text(), QStringLiteral("Ok"));
        // Cancel ends at 262 + 80 = 342, which leaves 16 pixels before Ok at 358.
        QCOMPARE(dialog.m_btnCancel->geometry(), QRect(262, 279, 80, 24));
        QCOMPARE(dialog.m_btnOk->geometry(), QRect(358, 279, 80, 24));
        QCOMPARE(dialog.m_btnClose->pos(), QPoint(18, 13));
        QVERIFY(dialog.m_btnClose->isEnabled());
        QVERIFY(!dialog.m_btnMin->isEnabled());
        QVERIFY(!dialog.m_btnMax->isEnabled());
        // QRect::right() is the last pixel inside the button, so the 1 steps just past it and the
        // 8 is the gap.
        QCOMPARE(dialog.m_btnMin->x(), dialog.m_btnClose->geometry().right() + 1 + 8);
        QVERIFY(dialog.generalPage()->isVisible());
        QVERIFY(!dialog.convertPage()->isVisible());
        QCOMPARE(dialog.generalPage()->minimumSize(), QSize(378, 202));
        // The page area sits between the tab row and the buttons.
        const QRect area = dialog.scrollArea->geometry();
        // bottom() is the tab's last pixel row, so the page area may share that one row but not
        // start any higher.
        QVERIFY(area.top() >= tabs.at(0)->geometry().bottom());
        QVERIFY(area.bottom() < dialog.m_btnOk->y());
    }

    // The tab row starts below the title strip as the skin draws it: the
    // strip's lower edge is found in the picture, not assumed.
    void tabsClearOfTheTitleStrip()
    {
        QPreferencesDlg dialog;
        showAndWait(dialog);
        const QImage shot = dialog.grab().toImage();
        QVERIFY(shot.save(shotPath("preferences_tabs_and_title.png")));
        // Walks down the middle column, x = 233, from row 16 until the colour changes. The search
        // stops at half the height, so a picture without an edge fails the check below instead of
        // running out of the image.
        const int x = dialog.width() / 2;
        const QColor strip = shot.pixelColor(x, 16);
        int edge = 16;
        while (edge < shot.height() / 2 && shot.pixelColor(x, edge) == strip)
            ++edge;
        // The edge is the first row of another colour, hence a tab may start exactly on it. A
        // value still at 16 would mean that not even the next row matched the sample.
        QVERIFY2(edge > 16 && edge < shot.height() / 2, qPrintable(QString::number(edge)));
        for (QBQBaseButton* tab : dialog.tabButtons()) {
            const QRect r = tab->geometry();
            QVERIFY2(r.top() >= edge, qPrintable(QString("tab at %1, strip ends at %2").arg(r.top()).arg(edge)));
            QVERIFY(r.top() > dialog.m_btnClose->geometry().bottom());
        }
        // The page keeps the height its groups were laid out for.
        QVERIFY(dialog.scrollArea->height() >= dialog.generalPage()->minimumHeight());
    }

    void tabs()
    {
        QPreferencesDlg dialog;
        showAndWait(dialog);
        const QList<QBQBaseButton*> tabs = dialog.tabButtons();
        // click() does nothing on a disabled button, so the way back to the first tab also proves
        // that this switch enabled it again.
        tabs.at(1)->click();
        QVERIFY(dialog.convertPage()->isVisible());
        QVERIFY(!dialog.generalPage()->isVisible());
        QVERIFY(tabs.at(1)->isChecked() && !tabs.at(1)->isEnabled());
        QVERIFY(!tabs.at(0)->isChecked() && tabs.at(0)->isEnabled());
        tabs.at(0)->click();
        QVERIFY(dialog.generalPage()->isVisible());
        QVERIFY(!dialog.convertPage()->isVisible());

        dialog.showPreferencesWgt(QPreferencesDlg::ShowConvert);
        QVERIFY(dialog.convertPage()->isVisible());
        // A value that stands for neither page hides both and leaves the page area empty.
        dialog.showPreferencesWgt(static_cast<QPreferencesDlg::ShowSettingDlg>(5));
        QVERIFY(!dialog.convertPage()->isVisible() && !dialog.generalPage()->isVisible());
    }

    // Cancel and the close button end the dialog with nothing saved.
    void leavingWithoutOk_data()
    {
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close button") << true;
    }

    // Changes settings on both pages before leaving, so that a page saving at once, without
    // waiting for Ok, is caught by the file, the signal or the path.
    void leavingWithoutOk()
    {
        QFETCH(bool, byCloseButton);
        QPreferencesDlg dialog;
        QSignalSpy spy(&dialog, &QPreferencesDlg::emitAutoUpdate);
        // Read after the dialog is built, so anything its construction writes is not blamed on the
        // closing.
        const QByteArray before = settingsFile();
        // Has to be queued before exec(), which blocks. It fires inside the dialog's own event
        // loop, and the references it captures stay valid because exec() returns before they go
        // out of scope. Having the dialog as context drops the call if the dialog is gone.
        QTimer::singleShot(100, &dialog, [&] {
            dialog.generalPage()->m_radAutoUpdate->click();
            dialog.generalPage()->m_radMin->click();
            // The Convert tab is never opened here: its controls can be changed from code while
            // hidden, and such changes must be dropped too.
            dialog.convertPage()->m_cmbFinished->setCurrentIndex(2);
            dialog.convertPage()->OnResetPath();
            (byCloseButton ? dialog.m_btnClose : dialog.m_btnCancel)->click();
        });
        dialog.exec();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(settingsFile(), before);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(QConverterOperate::getConverterPath(), QStringLiteral("/before/"));
    }

    void okSavesBothPages()
    {
        QPreferencesDlg dialog;
        QSignalSpy spy(&dialog, &QPreferencesDlg::emitAutoUpdate);
        QTimer::singleShot(100, &dialog, [&] {
            dialog.generalPage()->m_radAutoUpdate->click();
            dialog.tabButtons().at(1)->click();
            dialog.convertPage()->m_cmbFinished->setCurrentIndex(1);
            // Puts the default folder in place of the marker path; the shared path has to follow
            // once Ok is clicked.
            dialog.convertPage()->OnResetPath();
            dialog.m_btnOk->click();
        });
        dialog.exec();
        QVERIFY(!dialog.isVisible());
        // One Ok gives one signal, carrying the new state of the option.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        // "x" equals neither expected value, so getting that argument back would fail the check.
        QCOMPARE(QVideoSettingXml::GetItemValue("UPDATES_ITEM", "bIsAutoUpdate", "x"), QStringLiteral("Y"));
        QCOMPARE(QVideoSettingXml::GetItemValue("SHOWDOWN_ITEM", "Finished_All_Job", "x"), QStringLiteral("1"));
        QCOMPARE(QConverterOperate::getConverterPath(), ConvertWidget::defaultOutPath());
    }

    // The signal reports a changed option, not the mere use of Ok; listeners may take it as news.
    void okWithoutChangesAnnouncesNothing()
    {
        QPreferencesDlg dialog;
        QSignalSpy spy(&dialog, &QPreferencesDlg::emitAutoUpdate);
        QTimer::singleShot(100, &dialog, [&] { dialog.m_btnOk->click(); });
        dialog.exec();
        QCOMPARE(spy.count(), 0);
    }

    void screenshots()
    {
        // Set before the dialogs are built. The addresses are static and init() does not restore
        // them, so a test added after this one would see them as well.
        AppWebAddress::setBases(QStringLiteral("https://www.example.com"), QString(),
                                QStringLiteral("https://www.example.com"));
        {
            // Each block destroys its dialog before the next one opens, so no two of them are on
            // the screen together.
            QPreferencesDlg dialog;
            showAndWait(dialog);
            QVERIFY(onDesktop(dialog).save(shotPath("preferences_general.png")));
            dialog.tabButtons().at(1)->click();
            QTest::qWait(50);
            QVERIFY(onDesktop(dialog).save(shotPath("preferences_convert.png")));
            const ConvertWidget* page = dialog.convertPage();
            // Nothing of the page runs past the page area.
            QVERIFY(page->m_groupOutput->geometry().right() < page->width());
            // The reset button must start to the right of the path field, without overlapping it.
            QVERIFY(page->m_btnReset->geometry().left() > page->m_pathTextEdit->geometry().right());
        }
        {
            QAboutDlg dialog;
            showAndWait(dialog);
            QVERIFY(onDesktop(dialog).save(shotPath("about.png")));
        }
        {
            QMessageCommonDlg dialog;
            dialog.setMsgText(QStringLiteral("A newer version is ready to download."));
            showAndWait(dialog);
            QVERIFY(onDesktop(dialog).save(shotPath("link_message.png")));
        }
    }
};

// Widgets need a full QApplication, so the guiless main will not do here.
QTEST_MAIN(TestQPreferencesDlg)
#include "test_QPreferencesDlg.moc"
