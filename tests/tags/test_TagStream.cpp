/*
 * Checks the tag streams by what they return and by the bytes they leave behind: fixed memory, a
 * window onto another stream, a buffered reader and a file on disk. Later tests turn to the
 * functions that resize or replace a region in the middle of a stream, first in memory and then on
 * real files. Source data comes from pattern(), where a byte's value follows from its index, so a
 * misplaced copy shows up in a plain comparison. CountingStream sits below the buffered reader and
 * the tag opener to tell how often they reach the source.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/AudioTagFile.h"
#include "tags/TagBufferedReader.h"
#include "tags/TagFileStream.h"
#include "tags/TagMemoryStream.h"
#include "tags/TagSubStream.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Counts the reads that reach it, to prove a buffer serves from memory.
class CountingStream : public GrowingStream
{
public:
    using GrowingStream::GrowingStream;
    // Counts calls, not bytes, so one large read and one small read weigh the same.
    int read(void* buffer, int count) override
    {
        ++reads;
        return GrowingStream::read(buffer, count);
    }
    int64_t tell() override
    {
        ++tells;
        return GrowingStream::tell();
    }
    int64_t seek(int64_t p) override
    {
        ++seeks;
        return GrowingStream::seek(p);
    }
    // Running totals since construction. Nothing resets them, so the tests compare the total so
    // far.
    int reads = 0;
    int tells = 0;
    int seeks = 0;
};

// Each byte depends on its index alone, so pattern(1000) is the start of pattern(10000). The i /
// 251 term breaks the 256-byte cycle of i * 7: byte 0 is 0 and byte 256 is 1. Data shifted by a
// power of two such as 8192 therefore still compares as different.
QByteArray pattern(int n)
{
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + i / 251) & 0xFF);
    return b;
}

} // namespace

class TestTagStream : public QObject
{
    Q_OBJECT
private slots:
    // The capacity of 16 is a hard limit that clips requests instead of failing them. From
    // position 10 a write of 20 stores 6, and growing to 32 or seeking to 40 both stop at 16.
    // Shrinking to 8 must also pull the position back from 16 to 8. Without a buffer the size is
    // -1.
    void memoryStreamBounds()
    {
        char mem[16] = {};
        TagMemoryStream s(mem, 16);
        QCOMPARE(s.seek(10), int64_t(10));
        char src[20];
        std::memset(src, 'a', 20);
        QCOMPARE(s.write(src, 20), 6);
        QCOMPARE(s.setSize(32), int64_t(16));
        QCOMPARE(s.seek(40), int64_t(16));
        QCOMPARE(s.setSize(8), int64_t(8));
        QCOMPARE(s.tell(), int64_t(8));
        TagMemoryStream null(nullptr, 4);
        QCOMPARE(null.size(), int64_t(-1));
    }

    // Positions in the window are relative to its start: 1000 - 100 leaves a size of 900, and
    // seeking to 0 puts the source at 100. The byte read there must be the source's byte 100.
    void subStreamWindow()
    {
        GrowingStream src(pattern(1000));
        TagSubStream sub(&src, 100);
        QCOMPARE(sub.size(), int64_t(900));
        QCOMPARE(sub.seek(0), int64_t(0));
        QCOMPARE(src.tell(), int64_t(100));
        char c;
        QCOMPARE(sub.read(&c, 1), 1);
        QCOMPARE(c, pattern(1000)[100]);
        TagSubStream none(nullptr, 0);
        QCOMPARE(none.size(), int64_t(-1));
    }

    void bufferedReaderSeeksInsideBuffer()
    {
        CountingStream src(pattern(10000));
        TagBufferedReader r(&src);
        char a[10], b[8];
        QCOMPARE(r.read(a, 10), 10);
        QCOMPARE(src.reads, 1);
        // Position 2 lies in the part already buffered, so the next 8 bytes must equal bytes 2 to
        // 9 of the first read, with the source count still at 1.
        QCOMPARE(r.seek(2), int64_t(2));
        QCOMPARE(r.tell(), int64_t(2));
        QCOMPARE(r.read(b, 8), 8);
        QCOMPARE(QByteArray(b, 8), QByteArray(a + 2, 8));
        QCOMPARE(src.reads, 1);
        // 9000 lies outside the first fill, so exactly one more source read is expected.
        QCOMPARE(r.seek(9000), int64_t(9000));
        QCOMPARE(r.read(b, 4), 4);
        QCOMPARE(src.reads, 2);
        QCOMPARE(QByteArray(b, 4), pattern(10000).mid(9000, 4));
        QCOMPARE(r.write(b, 1), -1);
    }

    // Probing a file of no kind seeks thousands of times inside the reader's
    // buffer: none of that may reach the file.
    void refusedOpenStaysInTheBuffer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("noise") << pattern(200000);
        QTest::newRow("text") << QByteArray(50000, 'a');
        QTest::newRow("zeros") << QByteArray(50000, 0);
    }

    void refusedOpenStaysInTheBuffer()
    {
        QFETCH(QByteArray, bytes);
        CountingStream src(bytes);
        AudioTagFile f;
        QCOMPARE(f.openStream(&src), -1);
        // 400 is a ceiling and not an expected count. Small changes in probing pass, while seeks
        // that leak through to the source go over it.
        QVERIFY2(src.tells + src.seeks < 400, qPrintable(QString("%1 tells, %2 seeks").arg(src.tells).arg(src.seeks)));
        QVERIFY2(src.reads < 400, qPrintable(QString("%1 reads").arg(src.reads)));
    }

    // The small read fills the buffer, then 6000 bytes starting at position 4 may cost only one
    // further source read. Refilling piece by piece would raise the count above 2, and losing
    // track of the buffered bytes would spoil the comparison with mid(4, 6000).
    void bufferedReaderBypassesForLargeReads()
    {
        CountingStream src(pattern(20000));
        TagBufferedReader r(&src);
        char small[4];
        QCOMPARE(r.read(small, 4), 4);
        std::vector<char> big(6000);
        QCOMPARE(r.read(big.data(), 6000), 6000);
        QCOMPARE(src.reads, 2);
        QCOMPARE(QByteArray(big.data(), 6000), pattern(20000).mid(4, 6000));
        // Reading past the end returns what is there.
        QCOMPARE(r.seek(19990), int64_t(19990));
        QCOMPARE(r.read(big.data(), 100), 10);
    }

    // Mode 1 needs an existing file, mode 2 creates one and mode 0 opens for reading. An unknown
    // mode such as 7 and a folder both report -1 through the error argument.
    void fileStreamModes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("f.bin");
        int error = 0;
        {
            // This has to run before the mode 2 block, which creates the same path.
            TagFileStream missing(wide(path).c_str(), 1, &error);
            QCOMPARE(error, -1);
            QCOMPARE(missing.size(), int64_t(-1));
        }
        {
            TagFileStream created(wide(path).c_str(), 2, &error);
            QCOMPARE(error, 0);
            QCOMPARE(created.write("hello", 5), 5);
            QCOMPARE(created.setSize(100), int64_t(100));
            // Resizing moves the position to the new end, 100, and does not leave it at 5 after
            // the write.
            QCOMPARE(created.tell(), int64_t(100));
            QCOMPARE(created.size(), int64_t(100));
        }
        TagFileStream bad(wide(path).c_str(), 7, &error);
        QCOMPARE(error, -1);
        TagFileStream folder(wide(dir.path()).c_str(), 0, &error);
        QCOMPARE(error, -1);
        // A path in Unicode reaches the file system as UTF-8.
        const QString uni = dir.filePath(QString::fromUtf8("ünï \xF0\x9F\x8E\xB5.bin"));
        TagFileStream u(wide(uni).c_str(), 2, &error);
        QCOMPARE(error, 0);
        QVERIFY(QFile::exists(uni));
        // A lone surrogate is no character: nothing is opened or created under a stand-in name.
        const std::wstring broken = wide(dir.filePath("broken")) + wchar_t(0xD800) + L".bin";
        const int before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size();
        TagFileStream b(broken.c_str(), 2, &error);
        QCOMPARE(error, -1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), before);
    }

    // Tails lie on both sides of 8192 and well beyond it. In the grow case the tail shifts by
    // 8900, so with 20000 bytes its old and new places overlap, and moving it in the wrong
    // direction would overwrite bytes not yet copied.
    void regionMoves_data()
    {
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("oldLength");
        QTest::addColumn<int>("newLength");
        for (int tail : {0, 1, 8191, 8192, 20000}) {
            QTest::addRow("grow, tail %d", tail) << tail << 100 << 9000;
            QTest::addRow("shrink, tail %d", tail) << tail << 9000 << 10;
            QTest::addRow("same, tail %d", tail) << tail << 50 << 50;
            QTest::addRow("insert, tail %d", tail) << tail << 0 << 27;
        }
    }

    // Runs each case in memory and on disk against the same expected bytes. For an insert with
    // tail 1, 301 bytes become 300 + 27 + 1 = 328.
    void regionMoves()
    {
        QFETCH(int, tail);
        QFETCH(int, oldLength);
        QFETCH(int, newLength);
        const int offset = 300;
        const QByteArray original = pattern(offset + oldLength + tail);
        QByteArray expected = original.left(offset) + QByteArray(newLength, 'N') + original.mid(offset + oldLength);
        const QByteArray fill(newLength, 'N');

        GrowingStream mem(original);
        QCOMPARE(replaceStreamRegion(&mem, offset, oldLength, fill.constData(), newLength), 0);
        QCOMPARE(mem.bytes, expected);

        QTemporaryDir dir;
        const QString path = dir.filePath("r.bin");
        QVERIFY(writeAll(path, original));
        int error = 0;
        TagFileStream file(wide(path).c_str(), 1, &error);
        QCOMPARE(error, 0);
        QCOMPARE(replaceStreamRegion(&file, offset, oldLength, fill.constData(), newLength), 0);
        // The stream is still open here, so the new bytes must be in the file by the time the call
        // returns.
        QCOMPARE(readAll(path), expected);
        // Hidden files count too, so a leftover working file would make this 2.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

        // The plain resize keeps the region's leading bytes.
        GrowingStream plain(original);
        QCOMPARE(resizeStreamRegion(&plain, offset, oldLength, newLength), 0);
        QCOMPARE(plain.bytes.size(), expected.size());
        QCOMPARE(plain.bytes.left(offset + std::min(oldLength, newLength)),
                 original.left(offset + std::min(oldLength, newLength)));
        QCOMPARE(plain.bytes.mid(offset + newLength), original.mid(offset + oldLength));
    }

    // A region must end within the stream: 90 + 20 = 110 is over 100 and is refused with the bytes
    // untouched. An empty region exactly at the end is valid and appends, giving 105.
    void regionBeyondEndRefused()
    {
        GrowingStream mem(pattern(100));
        QCOMPARE(resizeStreamRegion(&mem, 90, 20, 5), -1);
        QCOMPARE(mem.bytes, pattern(100));
        QCOMPARE(resizeStreamRegion(nullptr, 0, 0, 5), -1);
        QCOMPARE(resizeStreamRegion(&mem, 100, 0, 5), 0);
        QCOMPARE(mem.bytes.size(), 105);
    }

    // The result would need 64 - 4 + 20 = 80 bytes, more than the buffer's 64.
    void memoryStreamCannotGrow()
    {
        QByteArray buffer = pattern(64);
        TagMemoryStream s(buffer.data(), 64);
        QCOMPARE(resizeStreamRegion(&s, 10, 4, 20), -1);
    }

    void failureMidMoveLeavesFileIntact()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.bin");
        const QByteArray original = pattern(300000);
        QVERIFY(writeAll(path, original));
        int error = 0;
        TagFileStream file(wide(path).c_str(), 1, &error);
        QCOMPARE(error, 0);

        // Writes beyond this size fail with EFBIG, part way through the copy.
        std::signal(SIGXFSZ, SIG_IGN);
        // The signal is ignored because its default action would end the process before the write
        // could return an error.
        struct rlimit old;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit limit = old;
        // Only the soft limit drops, since an unprivileged process may raise that again up to the
        // hard limit.
        limit.rlim_cur = 150000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const QByteArray fill(5000, 'N');
        const int r = replaceStreamRegion(&file, 10, 100, fill.constData(), fill.size());
        // Restored before any comparison, because a failing QCOMPARE returns at once and would
        // leave the limit in force for later tests.
        setrlimit(RLIMIT_FSIZE, &old);
        QCOMPARE(r, -1);
        QCOMPARE(readAll(path), original);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // The stream still works on the original file.
        QCOMPARE(file.size(), int64_t(original.size()));
    }

    void readOnlyStreamNeverRewrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ro.bin");
        QVERIFY(writeAll(path, pattern(1000)));
        int error = 0;
        TagFileStream file(wide(path).c_str(), 0, &error);
        QCOMPARE(error, 0);
        QCOMPARE(replaceStreamRegion(&file, 0, 10, "abc", 3), -1);
        QCOMPARE(readAll(path), pattern(1000));
    }

    void rewriteKeepsPermissionsAndFollowsLinks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("song.bin");
        QVERIFY(writeAll(path, pattern(5000)));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        // Read back instead of reusing the flags set above, since Qt also reports flags for the
        // current user.
        const QFileDevice::Permissions before = QFile::permissions(path);
        const QString link = dir.filePath("link.bin");
        QVERIFY(QFile::link(path, link));
        int error = 0;
        TagFileStream file(wide(link).c_str(), 1, &error);
        QCOMPARE(error, 0);
        // An old length of 0 at offset 0 is a pure insert. Opened through the link, the rewrite
        // must change the target and leave the link a link.
        QCOMPARE(replaceStreamRegion(&file, 0, 0, "ID3", 3), 0);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(path), QByteArray("ID3") + pattern(5000));
        QCOMPARE(QFile::permissions(path), before);
    }
};

QTEST_GUILESS_MAIN(TestTagStream)
#include "test_TagStream.moc"
