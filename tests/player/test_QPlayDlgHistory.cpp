// The real player behind the history window, and its snapshot reveal on a
// private session bus with a fake file manager.
#include "app/QConvertedDlg.h"
#include "app/QPlayDlgFactory.h"
#include "common/QConverterOperate.h"
#include "player/BQQPlayObject.h"
#include "player/PlayBtnWidget.h"
#include "player/QPlayDlg.h"
#include "player/QPlayerWidget.h"
#include "toolkit_b/controls/QBQBaseButton.h"

#include "tests/app/HistoryFixture.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QMutex>
#include <QThread>
#include <QUrl>
#include <QtTest>

// The slots run on the service thread, because the object lives there, while the test body reads
// the result from the GUI thread. The class info supplies the interface name under which the slots
// are exported.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // Guards shown; take it for every access, since a D-Bus call can append while a test is
    // reading.
    QMutex lock;
    QStringList shown;

public slots:
    // Both slots append to one list, so a test can count a reveal whichever of the two methods the
    // caller picked.
    void ShowItems(const QStringList& uris, const QString&)
    {
        QMutexLocker locker(&lock);
        shown += uris;
    }
    void ShowFolders(const QStringList& uris, const QString&)
    {
        QMutexLocker locker(&lock);
        shown += uris;
    }
};

class TestQPlayDlgHistory : public QObject
{
    Q_OBJECT

    HistoryFixture m_fx;
    // With a thread of its own the fake can still answer when a D-Bus call blocks the GUI thread.
    QThread m_serviceThread;
    FakeFileManager* m_fileManager = nullptr;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all the test functions. The file manager pointer then stays
        // null, and the delete in cleanup does nothing.
        if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("needs a session bus");
        m_serviceThread.start();
        m_fileManager = new FakeFileManager;
        // Moved before it is registered, so that no call can be delivered to it on the GUI thread.
        m_fileManager->moveToThread(&m_serviceThread);
        // A named connection is separate from the shared sessionBus() one.
        QDBusConnection session = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-session");
        QVERIFY(session.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        QVERIFY(session.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), m_fileManager,
                                       QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase()
    {
        // The thread has to be finished before the delete, as the object belongs to it and could
        // otherwise be inside a slot.
        m_serviceThread.quit();
        m_serviceThread.wait();
        delete m_fileManager;
    }

    void historyPlayOpensThePlayer()
    {
        m_fx.reset();
        HistoryRecord r;
        r.path = QStringLiteral("small/first.mp4");
        r.title = QStringLiteral("First clip");
        QVERIFY(m_fx.write({r}));
        QPlayDlgFactory::use<QPlayDlg>();
        QConvertedDlg dlg;
        bool seen = false;
        // Armed before ActPlayFile, which is expected to stay in an event loop while the player is
        // open. The lambda runs inside that loop and closes the player so that the call returns. A
        // check that fails in here leaves only the lambda, so seen stays false and the outer check
        // fails as well.
        QTimer::singleShot(300, &dlg, [&] {
            QPlayDlg* player = dlg.findChild<QPlayDlg*>();
            QVERIFY(player && player->isVisible());
            QCOMPARE(player->getDlgTitle(), QStringLiteral("First clip"));
            QTRY_VERIFY(player->playerWidget()->playBtn()->getBtnPalyHide());
            seen = true;
            player->m_btnClose->click();
        });
        dlg.m_tableView->selectRow(0);
        dlg.ActPlayFile();
        QVERIFY(seen);
        QVERIFY(!dlg.findChild<QPlayDlg*>());
        // The creator is static state, so it is emptied again for whatever runs next.
        QPlayDlgFactory::setCreator({});
    }

    // Nothing open, so no picture is written: the folder is what is shown.
    void failedSnapshotRevealsTheFolder()
    {
        QTemporaryDir home;
        QConverterOperate::setConverterPath(home.path());
        QPlayDlg dlg;
        dlg.playerWidget()->playBtn()->m_btnSnapshoot->click();
        const QString folder = home.path() + QStringLiteral("/Screenshots");
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        // Locks for one reading at a time; between polls the mutex is free and the slot can
        // append.
        auto shownCount = [this] {
            QMutexLocker locker(&m_fileManager->lock);
            return m_fileManager->shown.size();
        };
        QTRY_COMPARE(shownCount(), 1);
        QMutexLocker locker(&m_fileManager->lock);
        const QString shown = QUrl(m_fileManager->shown.first()).toLocalFile();
        // QDir equality compares the directories rather than the spelling, so a trailing slash or
        // a symlink in the temporary path does no harm.
        QVERIFY2(QFileInfo(shown).isDir() && QDir(shown) == QDir(folder), qPrintable(shown));
    }
};

QTEST_MAIN(TestQPlayDlgHistory)
#include "test_QPlayDlgHistory.moc"
