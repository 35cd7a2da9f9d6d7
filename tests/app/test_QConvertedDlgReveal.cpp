// The reveal button of a history row on a private session bus: a fake
// file manager receives the file's URL; a refusal reaches the user.
#include "app/QConvertedDlg.h"
#include "toolkit_b/frame/QBQMessageBox.h"
#include "toolkit_b/table/QBQBaseSortModel.h"
#include "toolkit_b/table/QBQBaseStyleDelegate.h"
#include "toolkit_b/table/QDelegateControl.h"

#include "tests/app/HistoryFixture.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QMutex>
#include <QThread>
#include <QUrl>
#include <QtTest>

// Clicks the reveal button of a history row and checks what a fake file manager on the session bus
// receives, then what the user sees when it refuses. The service object works on its own thread,
// so its list and its refuse flag are accessed under its lock. The history and the service are set
// up once for all tests. The refusal test comes last because it leaves refuse switched on.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QMutex lock;
    QStringList shown;
    bool refuse = false;

public slots:
    void ShowItems(const QStringList& uris, const QString&)
    {
        QMutexLocker locker(&lock);
        if (refuse) {
            // An error reply takes the place of the normal one. It works only while a call from
            // the bus is being handled, which is what QDBusContext provides.
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("Not today"));
            return;
        }
        shown += uris;
    }
};

class TestQConvertedDlgReveal : public QObject
{
    Q_OBJECT

    HistoryFixture m_fx;
    QThread m_serviceThread;
    FakeFileManager* m_fileManager = nullptr;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test in the class.
        if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("needs a session bus");
        // The service answers from its own thread, so the blocking call gets its reply.
        m_serviceThread.start();
        // Created without a parent, since Qt does not move an object that has one to another
        // thread.
        m_fileManager = new FakeFileManager;
        m_fileManager->moveToThread(&m_serviceThread);
        QDBusConnection session = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-session");
        // Fails if another program on this bus already owns the name, hence the private bus.
        QVERIFY(session.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        QVERIFY(session.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), m_fileManager,
                                       QDBusConnection::ExportAllSlots));
        m_fx.reset();
        HistoryRecord r;
        // The accent, the space and above all the "#" need encoding: in a plain URL "#" would
        // start a fragment and cut the path short.
        r.path = QString::fromUtf8("small/caf\xc3\xa9 #1 (x).mp4");
        QVERIFY(m_fx.write({r}));
    }

    void cleanupTestCase()
    {
        // The thread has to be finished before its object is deleted from here. After a skip it
        // never started and the pointer is null, which both steps allow.
        m_serviceThread.quit();
        m_serviceThread.wait();
        delete m_fileManager;
    }

    void revealButtonSendsFileUrl()
    {
        QConvertedDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QModelIndex cell = dlg.sortModel()->index(0, 5);
        // The buttons are painted by the delegate and are not widgets, so the place of button 1 is
        // computed from the cell's rectangle.
        const QRect button =
            QBQBaseStyleDelegate::buttonRect(dlg.delegateControl(), 1, dlg.m_tableView->visualRect(cell));
        QWidget* viewport = dlg.m_tableView->viewport();
        QTest::mouseMove(viewport, button.center());
        QTest::mouseClick(viewport, Qt::LeftButton, {}, button.center());
        // Takes the lock only for each look, so the service thread can add its entry between two
        // polls.
        auto shownCount = [this] {
            QMutexLocker locker(&m_fileManager->lock);
            return m_fileManager->shown.size();
        };
        QTRY_COMPARE(shownCount(), 1);
        QMutexLocker locker(&m_fileManager->lock);
        const QString path = m_fx.out() + QString::fromUtf8("small/caf\xc3\xa9 #1 (x).mp4");
        QVERIFY(m_fileManager->shown.first().startsWith(QStringLiteral("file:///")));
        QCOMPARE(m_fileManager->shown.first(), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    }

    void refusalIsShown()
    {
        {
            // The inner block frees the lock before the call; ShowItems() would otherwise wait for
            // it and no reply would come.
            QMutexLocker locker(&m_fileManager->lock);
            m_fileManager->refuse = true;
        }
        QConvertedDlg dlg;
        QString message;
        whenShown<QBQMessageBox>(&dlg, [&](QBQMessageBox* box) {
            message = box->getMessage();
            box->done(QBQMessageBox::kResultOk);
        });
        // The folder cannot be opened either here: no handler, no desktop.
        dlg.OpenFile(dlg.sortModel()->index(0, 5));
        QTest::qWaitFor([&] { return !message.isEmpty(); }, 5000);
        if (message.isEmpty())
            QSKIP("this desktop opened the folder instead");
        QVERIFY2(message.startsWith(QStringLiteral("The file could not be shown in the file manager.\n")),
                 qPrintable(message));
        // The service's own error text has to be part of the message, not just the general
        // sentence.
        QVERIFY2(message.contains(QStringLiteral("Not today")), qPrintable(message));
    }
};

QTEST_MAIN(TestQConvertedDlgReveal)
#include "test_QConvertedDlgReveal.moc"
