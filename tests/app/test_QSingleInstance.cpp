// The single-instance socket without windows: what a later start hands over
// arrives whole, a socket left by a crash is taken over, and clients that
// stall or send rubbish neither block the listener nor reach the window.
// Clients block, so they run on threads of their own while the listener's
// loop turns here.
#include "app/QSingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

Q_DECLARE_METATYPE(QSingleInstance::Outcome)

namespace {

// std::launch::async forces a thread of its own. A deferred task would not start until get(), and
// ready() would stay false. Name and paths are captured by value because the task can outlive this
// call's arguments.
std::future<QSingleInstance::Outcome> handOffLater(const QString& name, const QStringList& paths)
{
    return std::async(std::launch::async,
                      [name, paths] { return QSingleInstance::handOff(name, paths, 10000, nullptr); });
}

// A wait of zero seconds only polls, so the QTRY macros can turn the event loop between two calls.
bool ready(const std::future<QSingleInstance::Outcome>& f)
{
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// What a killed instance leaves: a bound socket file nobody listens on.
bool leaveStaleSocket(const QString& path)
{
    // Plain system calls are used because a QLocalServer removes its socket file when it closes,
    // and the file has to stay behind.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // The comparison is >= to keep one byte for the terminating zero: in a field of 108 bytes the
    // longest path that fits has 107.
    if (size_t(bytes.size()) >= sizeof(address.sun_path)) {
        ::close(fd);
        return false;
    }
    // The terminator is not copied. The structure was zeroed above, so the byte after the path is
    // already zero.
    memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    // bind() creates the file and close() does not delete it. As listen() is not called, a later
    // connection is refused.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

} // namespace

// The tests share one temporary folder, but each takes a socket name of its own from freshName(),
// so a listener or file left by one cannot answer another.
class TestQSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised before use, so the first name is "instance1".
    int m_serial = 0;
    QString freshName() { return m_dir.filePath(QString("instance%1").arg(++m_serial)); }

private slots:
    void serverNameIsTheUsersRuntimeFolder()
    {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QCOMPARE(QSingleInstance::serverName(), runtime + "/org.veltrano.VideoConverter");
        // Masks out all but the group and other read bits and expects neither. A folder of mode
        // 0700 passes, one of mode 0755 keeps both bits and fails.
        QCOMPARE(QFileInfo(runtime).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    void nobodyListening()
    {
        QElapsedTimer clock;
        clock.start();
        // No file exists under a fresh name, so the caller learns that it is the first instance.
        // The time check shows that it does not wait out its 10000 ms for that.
        QCOMPARE(QSingleInstance::handOff(freshName(), {"/a.mp4"}, 10000), QSingleInstance::Primary);
        QVERIFY(clock.elapsed() < 5000);
    }

    void requestArrivesWhole_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("two files") << QStringList{"/videos/a.mp4", "/videos/b.mkv"};
        QTest::newRow("a folder") << QStringList{"/videos/holiday"};
        // An empty list is still a request and has to produce a signal.
        QTest::newRow("none: raise the window") << QStringList();
        QTest::newRow("spaces, accents, quotes, newline")
            << QStringList{"/v/my film (1).mp4", QString::fromUtf8("/v/Vidéo ß 日本.mkv"), "/v/it's \"x\"\n.avi"};
        // Each path has 42 to 45 characters, so the list runs to more than 200,000, too long to
        // count on arriving in a single read.
        QStringList many;
        for (int i = 0; i < 5000; ++i)
            many << QString("/a/long/folder/name/for/the/list/file%1.mp4").arg(i);
        QTest::newRow("five thousand files") << many;
    }

    void requestArrivesWhole()
    {
        QFETCH(QStringList, paths);
        QSingleInstance server;
        const QString name = freshName();
        QVERIFY(server.listen(name));
        // Attached before the client starts, so the signal cannot be missed.
        QSignalSpy requests(&server, &QSingleInstance::sendOpenRequest);
        auto client = handOffLater(name, paths);
        // The server answers from this thread's event loop, which the macro keeps turning. Calling
        // get() straight away would block that loop and the client would run into its timeout. The
        // limit of 15 s is above the client's 10 s, so its own outcome arrives first.
        QTRY_VERIFY_WITH_TIMEOUT(ready(client), 15000);
        QCOMPARE(client.get(), QSingleInstance::HandedOff);
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toStringList(), paths);
    }

    void startDecides()
    {
        const QString name = freshName();
        QSingleInstance first;
        QCOMPARE(first.start({"/a.mp4"}, name), QSingleInstance::Primary);
        QVERIFY(first.isListening());
        QSignalSpy requests(&first, &QSingleInstance::sendOpenRequest);

        // The second instance is created and destroyed inside the task, so it stays on the thread
        // that uses it. Its listening state has to be read there too, before it goes out of scope.
        auto second = std::async(std::launch::async, [name] {
            QSingleInstance other;
            const QSingleInstance::Outcome outcome = other.start({"/b.mp4", "/c.mp4"}, name);
            return std::make_pair(outcome, other.isListening());
        });
        QTRY_VERIFY_WITH_TIMEOUT(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 15000);
        const auto [outcome, listening] = second.get();
        QCOMPARE(outcome, QSingleInstance::HandedOff);
        // An instance that handed its paths over must not listen as well.
        QVERIFY(!listening);
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toStringList(), QStringList({"/b.mp4", "/c.mp4"}));
    }

    void staleSocketIsTakenOver()
    {
        const QString name = freshName();
        QVERIFY(leaveStaleSocket(name));
        QVERIFY(QFileInfo::exists(name));
        // The file exists but the connection is refused, and that counts as nobody being there,
        // not as a failure.
        QCOMPARE(QSingleInstance::handOff(name, {}, 10000), QSingleInstance::Primary);

        QSingleInstance next;
        // Listening under the same name works only if the old file gives way. The hand-off below
        // shows that the new socket is really reachable.
        QCOMPARE(next.start({}, name), QSingleInstance::Primary);
        QVERIFY(next.isListening());
        QSignalSpy requests(&next, &QSingleInstance::sendOpenRequest);
        auto client = handOffLater(name, {"/x.mp4"});
        QTRY_VERIFY_WITH_TIMEOUT(ready(client), 15000);
        QCOMPARE(client.get(), QSingleInstance::HandedOff);
        QTRY_COMPARE(requests.size(), 1);
    }

    void brokenClientsAreDropped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The rows below cut and patch a valid message. Its first 4 bytes are kept as they are,
        // the next 4 carry the length, and the list follows from byte 8.
        const QByteArray whole = QSingleInstance::encode({"/half.mp4"});
        QTest::newRow("stalls half way") << whole.left(whole.size() / 2);
        QTest::newRow("stalls in the header") << whole.left(3);
        QTest::newRow("wrong magic") << QByteArray("GET / HTTP/1.0\r\n\r\n");
        QByteArray huge = whole.left(4);
        // The length is stored high byte first: 7f ff ff ff is 2147483647, one short of 2 GiB.
        huge.append("\x7f\xff\xff\xff", 4);
        QTest::newRow("claims 2 GiB") << huge;
        // The first 8 bytes stay valid, so the announced length matches what arrives and only the
        // list itself is unreadable.
        QByteArray garbled = whole.left(8);
        garbled.append(QByteArray(whole.size() - 8, '\xff'));
        QTest::newRow("garbled list") << garbled;
        QByteArray billion = whole.left(4);
        // The length says 4 and the body is just a count, 0x40000000 or 1073741824 paths, with
        // none following. The length alone therefore does not give the message away.
        billion.append(QByteArray("\x00\x00\x00\x04\x40\x00\x00\x00", 8));
        QTest::newRow("claims a billion paths") << billion;
    }

    void brokenClientsAreDropped()
    {
        QFETCH(QByteArray, bytes);
        QSingleInstance server;
        const QString name = freshName();
        QVERIFY(server.listen(name));
        QSignalSpy requests(&server, &QSingleInstance::sendOpenRequest);

        QLocalSocket broken;
        // This client can share the listener's thread: the system completes the connection from
        // the listen queue before the server's loop has turned.
        broken.connectToServer(name);
        QVERIFY(broken.waitForConnected(5000));
        broken.write(bytes);
        QVERIFY(broken.waitForBytesWritten(5000));

        // The listener goes on serving while the broken client hangs on.
        auto client = handOffLater(name, {"/good.mp4"});
        QTRY_VERIFY_WITH_TIMEOUT(ready(client), 15000);
        QCOMPARE(client.get(), QSingleInstance::HandedOff);
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toStringList(), QStringList{"/good.mp4"});
        // The broken one is cut off, and nothing of it reached the window.
        QTRY_VERIFY_WITH_TIMEOUT(broken.state() == QLocalSocket::UnconnectedState, 15000);
        // Counted again after the cut-off, because a late request from the broken client would
        // make it two.
        QCOMPARE(requests.size(), 1);
    }

    void listenerThatNeverAnswersFails()
    {
        // A listener whose loop never turns (a hung window): the start gives
        // up after its time and says so instead of opening a second window.
        const QString name = freshName();
        // handOff() blocks this thread, so the server's loop cannot turn. The system still accepts
        // the connection, so what times out is the wait for an answer.
        QLocalServer hung;
        QVERIFY(hung.listen(name));
        QElapsedTimer clock;
        clock.start();
        QString error;
        QCOMPARE(QSingleInstance::handOff(name, {"/a.mp4"}, 1500, &error), QSingleInstance::Failed);
        QVERIFY(!error.isEmpty());
        QVERIFY(clock.elapsed() < 10000);
    }
};

QTEST_GUILESS_MAIN(TestQSingleInstance)
#include "test_QSingleInstance.moc"
