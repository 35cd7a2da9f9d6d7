// "Minimize to Tray" on the runner's X screen, with and without a tray: a
// stand-in tray owns the X tray selection as a panel would. With a tray the
// window hides behind an icon whose click brings it back; without one it
// goes to the taskbar and the Preferences page says why.
#include "app/GeneralWidget.h"
#include "app/MainWindow.h"
#include "app/QPreferencesDlg.h"
#include "common/QVideoSettingXml.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSystemTrayIcon>
#include <QtTest>

#include "tests/app/StandInSelectionOwner.h"

#include <X11/Xlib.h>

namespace {

QString shotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

void store(const char* group, const char* key, const char* value)
{
    QVideoSettingXml::GetItemValue(group, key, value);
    QVideoSettingXml::SetItemValue(group, key, value);
}

// All a client asks of a tray before it docks.
class StandInTray : public StandInSelectionOwner
{
public:
    StandInTray()
        : StandInSelectionOwner("_NET_SYSTEM_TRAY_S")
    {
    }
};

QWidget* trayIconWidget()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0)
            return w;
    return nullptr;
}

} // namespace

class TestMainWindowTray : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(QVideoSettingXml::settingFilePath());
        store("REMIND_ITEM", "isShowRemind", "N");
        store("CLOSE_ITEM", "bIsCloseDlg", "N");
    }

    // Bare Xvfb has no tray: the window is minimised, never hidden out of reach.
    void noTrayMinimisesToTheTaskbar()
    {
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.m_btnClose->click();
        QTRY_VERIFY(window.windowState() & Qt::WindowMinimized);
        QVERIFY(!window.isHidden());
        QVERIFY(!window.trayIcon() || !window.trayIcon()->isVisible());
    }

    // The General page says there is no tray, under the close choice and clear of it.
    void preferencesSayThereIsNoTray()
    {
        QPreferencesDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        GeneralWidget* page = dialog.generalPage();
        QLabel* note = page->noTrayLabel();
        QVERIFY(note);
        QTRY_VERIFY(note->isVisible());
        QVERIFY(note->text().contains("No system tray"));
        QVERIFY(note->text().contains("taskbar"));
        const QRect group = page->m_GroupClose->geometry();
        QVERIFY2(note->geometry().top() > group.bottom(), qPrintable(QString::number(note->geometry().top())));
        QVERIFY(page->rect().contains(note->geometry()));
        // The whole text fits its box.
        QVERIFY(note->heightForWidth(note->width()) <= note->height());
        QTest::qWait(100);
        QVERIFY(dialog.grab().save(shotPath("app_preferences_no_tray.png")));
    }

    // With a tray the window hides, the icon is there while it is hidden,
    // and a click on the icon restores the window.
    void trayHidesAndTheIconRestores()
    {
        StandInTray tray;
        if (!tray.isUp())
            QSKIP("no X display to own the tray selection on");
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.m_btnClose->click();
        QTRY_VERIFY(window.isHidden());
        QVERIFY(window.trayIcon());
        QVERIFY(window.trayIcon()->isVisible());
        QWidget* icon = nullptr;
        QTRY_VERIFY((icon = trayIconWidget()) != nullptr);
        QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(window.isVisible());
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

QTEST_MAIN(TestMainWindowTray)
#include "test_MainWindowTray.moc"
