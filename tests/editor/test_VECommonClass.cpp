// The editor's reveal goes to the desktop's file manager with a clean path.
#include <QDBusConnection>
#include <QMutex>
#include <QThread>
#include <QtTest>

#include "editor/VECommonClass.h"

// A stand-in file manager on its own connection and thread, so the blocking
// call of the code under test gets its answer.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // Guards shown, because ShowItems runs on the worker thread while the fake itself was created
    // on the test's thread.
    QMutex lock;
    QStringList shown;

public slots:
    void ShowItems(const QStringList& uris, const QString&)
    {
        QMutexLocker locker(&lock);
        shown += uris;
    }
};

// Checks the helpers against a real session bus, and skips the two reveal tests where no bus is
// connected. The reveal is tested once with the fake owning the service name and once with no
// owner.
class TestVECommonClass : public QObject
{
    Q_OBJECT
private slots:
    void revealCleansThePath()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus");
        QThread thread;
        FakeFileManager fake;
        // The fake has to live on the worker thread: the test's own thread is blocked inside
        // setOpenFinder and could not run the slot.
        fake.moveToThread(&thread);
        thread.start();
        QDBusConnection session = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-session");
        QVERIFY(session.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        QVERIFY(session.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fake,
                                       QDBusConnection::ExportAllSlots));
        QString error;
        const bool ok = VECommonClass::setOpenFinder(QStringLiteral("/a//b\\c.png"), &error);
        session.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        session.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        // The worker ends before the results are checked, since a failed check returns at once and
        // destroying a running QThread aborts the program. After wait(), shown can be read without
        // the lock.
        thread.quit();
        thread.wait();
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(fake.shown, QStringList{QStringLiteral("file:///a/b/c.png")});
    }

    void refusalIsReported()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus");
        // Nobody owns the file manager's name.
        QString error;
        QVERIFY(!VECommonClass::setOpenFinder(QStringLiteral("/a/b.png"), &error));
        QVERIFY(!error.isEmpty());
    }

    void stayOnTopHint()
    {
        QWidget w;
        VECommonClass::setWindowTopHint(&w);
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        // A null widget must be tolerated; the test passes if the call returns.
        VECommonClass::setWindowTopHint(nullptr);
    }
};

QTEST_MAIN(TestVECommonClass)
#include "test_VECommonClass.moc"
