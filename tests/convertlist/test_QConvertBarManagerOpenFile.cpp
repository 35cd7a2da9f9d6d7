/*
 * Runs the page's "Open File" action against one of two surroundings, chosen by whether the
 * environment names a session bus. With a bus, a fake file manager registers under the freedesktop
 * name on its own thread and collects the URLs it is sent. Without one, a timer watches for the
 * message box, takes its text and closes it. In any one environment one of the two tests skips
 * itself, so covering both takes two runs. The rows come from small clips bound to the
 * process-wide list, which is emptied after every test.
 */
#include <QDBusConnection>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "tests/convertlist/MainDlgSupport.h"
#include "platform/jxcodec/libJXCodec.h"
#include "toolkit_b/frame/QBQMessageBox.h"

// "Open File" on the current row: with a session bus a file manager gets the
// source's URL; without one the user is told, with the reason.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // Guards shown, which the D-Bus call fills on the fake's thread while the test reads it on its
    // own.
    QMutex lock;
    QStringList shown;

public slots:
    // The name and the argument types form the exported D-Bus method: a list of strings and one
    // string. A change to either makes the call miss this slot.
    void ShowItems(const QStringList& uris, const QString&)
    {
        QMutexLocker locker(&lock);
        shown += uris;
    }
};

class TestQConvertBarManagerOpenFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_clips;
    bool m_haveBus = false;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_haveBus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        Global_Init(1, 0);
        QVERIFY(rows::encodingMode());
        m_clips = page::makeClips(m_dir.path(), 2);
        QCOMPARE(m_clips.size(), 2);
    }

    // The rows' items live in the process-wide list and outlast the page, so they would still be
    // there for the next test.
    void cleanup() { rows::list()->ClearItems(); }

    void fileManagerGetsTheSource()
    {
        if (!m_haveBus)
            QSKIP("needs a session bus");
        // The fake answers on its own thread: the reveal call blocks.
        QThread thread;
        FakeFileManager fake;
        fake.moveToThread(&thread);
        thread.start();
        // A connection of its own under a private name, so the registrations and the disconnect
        // below do not touch the process's shared session connection.
        QDBusConnection session = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-session");
        QVERIFY(session.registerService("org.freedesktop.FileManager1"));
        QVERIFY(session.registerObject("/org/freedesktop/FileManager1", &fake, QDBusConnection::ExportAllSlots));

        QMainDlg dlg;
        dlg.resize(884, 560);
        dlg.show();
        QVERIFY(page::addRows(dlg, m_clips));
        QCoreApplication::processEvents();
        // The second row is made current, so a result naming the first clip, or both, fails.
        page::clickRow(dlg, 1);
        dlg.barManager()->OnOpenFile();
        auto shown = [&fake] {
            QMutexLocker locker(&fake.lock);
            return fake.shown;
        };
        // The URL arrives through another thread, so it is polled, each time as a copy taken under
        // the lock.
        QTRY_COMPARE(shown(), QStringList({QUrl::fromLocalFile(m_clips[1]).toString()}));
        session.unregisterObject("/org/freedesktop/FileManager1");
        session.unregisterService("org.freedesktop.FileManager1");
        QDBusConnection::disconnectFromBus("fake-session");
        // The thread is stopped before the locals go, so no slot can still be running on the fake
        // when it is destroyed.
        thread.quit();
        thread.wait();
    }

    // Without a bus, and offscreen no folder can be opened either: a warning
    // with the reason on its second line; a source gone changes nothing.
    void refusalIsShown_data()
    {
        QTest::addColumn<bool>("removeSource");
        QTest::newRow("source present") << false;
        QTest::newRow("source gone") << true;
    }
    void refusalIsShown()
    {
        QFETCH(bool, removeSource);
        if (m_haveBus)
            QSKIP("needs no bus");
        QTemporaryDir dir;
        const QStringList clips = page::makeClips(dir.path(), 1);
        QMainDlg dlg;
        dlg.resize(884, 560);
        dlg.show();
        QVERIFY(page::addRows(dlg, clips));
        QCoreApplication::processEvents();
        page::clickRow(dlg, 0);
        if (removeSource)
            QVERIFY(QFile::remove(clips[0]));
        QString message;
        // The answer comes later: the box opens from the event loop.
        QTimer poll;
        // The timer looks through the top-level windows because the test holds no pointer to the
        // box. It also fires inside a nested event loop, so a modal box does not hang the test.
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QBQMessageBox*>(top); box && box->isVisible()) {
                    message = box->getMessage();
                    box->close();
                }
        });
        poll.start(20);
        dlg.barManager()->OnOpenFile();
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 10000);
        const QStringList lines = message.split('\n');
        // The first line is fixed text. The second holds the reason, which depends on the system,
        // so it only has to be there.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString("The file could not be shown in the file manager."));
        QVERIFY(!lines[1].isEmpty());
        // The refusal leaves the row in the list, even when its source is gone.
        QCOMPARE(page::bars(dlg).size(), 1);
    }
};

QTEST_MAIN(TestQConvertBarManagerOpenFile)
#include "test_QConvertBarManagerOpenFile.moc"
