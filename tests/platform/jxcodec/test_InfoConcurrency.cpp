/*
 * Races Info_Close against calls that a second thread is making on the same handle: an open held
 * up by a named pipe, a loop over chapters and a grab of a video image. A round creates a handle,
 * starts the worker, closes from the main thread after a delay, joins the worker and then releases
 * the handle. The release has to follow the join, since the worker goes on passing the handle
 * until it returns.
 */
#include <QtTest>
#include <QTemporaryDir>

#include "tests/TestMedia.h"
#include "platform/jxcodec/libJXCodec.h"

#include <atomic>
#include <sys/stat.h>
#include <thread>

// A close from one thread while another opens the handle or reads its
// chapters (the converter's stop during its chapter copy). Runs under
// AddressSanitizer in CI: nothing may be read after it is freed or leak.
class TestInfoConcurrency : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the one of the same name without _data and runs that one once
    // per row.
    void closeDuringBlockedOpen_data();
    void closeDuringBlockedOpen();
    void closeWhileReadingChapters();
    void closeDuringThumbnail();

private:
    static QByteArray fixture(const char* name) { return TestMedia::fixture(name).toUtf8(); }
};

void TestInfoConcurrency::closeDuringBlockedOpen_data()
{
    QTest::addColumn<bool>("bracketByBreak");
    QTest::newRow("close alone") << false;
    QTest::newRow("close inside Global_SetBreak") << true;
}

void TestInfoConcurrency::closeDuringBlockedOpen()
{
    QFETCH(bool, bracketByBreak);
    QTemporaryDir dir;
    // No process opens this fifo for writing, and on POSIX a blocking open for reading then waits
    // without end.
    const QByteArray fifo = dir.filePath("never.fifo").toUtf8();
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    for (int round = 0; round < 5; ++round) {
        void* info = Info_Create(0xFFFFFFFF);
        std::atomic<int> result{-1};
        std::thread opener([&] { result = Info_Open(info, fifo.constData()); });
        QTest::qWait(100);
        QElapsedTimer clock;
        clock.start();
        if (bracketByBreak)
            Global_SetBreak(1);
        QCOMPARE(Info_Close(info), 1);
        if (bracketByBreak)
            Global_SetBreak(0);
        opener.join();
        // The clock spans the close and the join, so a close that returns at once but leaves the
        // opener hanging fails too.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(result.load(), 0);
        QCOMPARE(Info_Release(info), 1);
    }
}

void TestInfoConcurrency::closeWhileReadingChapters()
{
    const QByteArray path = fixture("multi.mkv");
    // The delay before the close grows from 0 to 29 * 300 = 8700 microseconds.
    for (int round = 0; round < 30; ++round) {
        void* info = Info_Create(0xFFFFFFFF);
        std::atomic<bool> badTitle{false};
        std::thread reader([&] {
            if (Info_Open(info, path.constData()) != 1)
                return;
            for (int pass = 0; pass < 2000; ++pass) {
                const unsigned count = Info_GetChapterCount(info);
                if (count == 0)
                    return; // closed
                for (unsigned i = 0; i < count; ++i) {
                    Info_GetChapterStartTime(info, i);
                    Info_GetChapterDuration(info, i);
                    // The close can fall between the count and this call, so null is accepted; a
                    // title that does come back must be intact.
                    const char* title = Info_GetChapterTitle(info, i);
                    if (title && qstrcmp(title, "Intro") != 0)
                        badTitle = true;
                }
            }
        });
        // Close at a different moment each round: during the open, or while reading.
        std::this_thread::sleep_for(std::chrono::microseconds(300 * round));
        QElapsedTimer clock;
        clock.start();
        Global_SetBreak(1);
        Info_Close(info);
        Global_SetBreak(0);
        reader.join();
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(!badTitle);
        // In an early round the first close can run before the reader's open has begun; this one
        // closes a handle opened after it.
        Info_Close(info);
        Info_Release(info);
    }
}

void TestInfoConcurrency::closeDuringThumbnail()
{
    const QByteArray path = fixture("hd720.mp4");
    for (int round = 0; round < 10; ++round) {
        void* info = Info_Create(0xFFFFFFFF);
        QCOMPARE(Info_Open(info, path.constData()), 1);
        std::thread grabber([&] {
            unsigned char* image = Info_GetVideoImage(info, 9000000, 0, 0, 0, 0);
            Info_FreeVideoImage(info, image);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * round));
        Info_Close(info);
        grabber.join();
        // A closed handle must give null here, not an image.
        QVERIFY(!Info_GetVideoImage(info, 0, 0, 0, 0, 0));
        Info_Release(info);
    }
}

QTEST_GUILESS_MAIN(TestInfoConcurrency)
#include "test_InfoConcurrency.moc"
