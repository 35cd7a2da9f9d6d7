/*
 * Builds two real Ogg files with oggenc and ffmpeg, rewrites their Vorbis comments, and checks
 * that nothing but the tags has changed. The tests that save go through AudioTagFile or drive
 * OggTagBlock directly, each on a file of its own in the temporary directory, so the two sources
 * stay as encoded. After a save, ogginfo judges the page structure, audioMd5 is compared with its
 * earlier value, and pages() shows how the pages were numbered. initTestCase has to succeed first,
 * since the other tests need its files.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/AudioTagFile.h"
#include "tags/OggTagBlock.h"
#include "tags/TagFileStream.h"
#include "tags/TagItemList.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// ogginfo checks every page's CRC and sequence number.
bool oggInfoClean(const QString& path, QString* log = nullptr)
{
    QProcess p;
    p.start("ogginfo", {path});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    if (log)
        *log = out;
    // A warning in the text counts as a failure even when the exit code is 0. The log is filled
    // before this point whatever the result, so a caller can print it.
    return p.exitCode() == 0 && !out.contains("WARNING", Qt::CaseInsensitive) &&
        !out.contains("ERROR", Qt::CaseInsensitive);
}

QString probeTitle(const QString& path)
{
    // The title is asked of the first audio stream because Ogg comments belong to a stream, not to
    // the container. The output options leave the bare value, ready for comparison.
    return TestMedia::ffprobeText(
        path, {"-select_streams", "a:0", "-show_entries", "stream_tags=title", "-of", "default=nw=1:nk=1"});
}

// Sequence numbers count separately within each serial, so pages of a muxed file can only be
// compared after sorting them by serial.
struct PageInfo
{
    uint32_t serial, sequence;
};

QList<PageInfo> pages(const QByteArray& bytes)
{
    QList<PageInfo> out;
    GrowingStream s(bytes);
    // Bytes ahead of the first page are skipped. Without any "OggS" the position is -1 and the
    // list stays empty; otherwise each page's size leads to the next until no header can be read.
    int64_t pos = bytes.indexOf("OggS");
    OggTagBlock::Page page;
    while (pos >= 0 && OggTagBlock::readPageHeader(&s, pos, page) == 0) {
        out.append({page.serial(), page.sequence()});
        pos += page.size();
    }
    return out;
}

} // namespace

class TestOggTagBlock : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Paths of the source files: encoded holds one Vorbis stream, muxed holds Theora video and
    // Vorbis audio.
    QString encoded, muxed;

    QString copyOf(const QString& source, const QString& name) { return writableCopy(source, dir.filePath(name)); }

private slots:
    void initTestCase()
    {
        const QString wav = dir.filePath("tone.wav");
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=500:duration=2", "-ac", "2", wav}));
        encoded = dir.filePath("enc.ogg");
        QProcess p;
        // The title has eight letters, which smallChangeInPlace depends on. The REPLAYGAIN comment
        // is there to show that a key which is not offered as an item survives rewriting.
        p.start("oggenc", {"-Q", "-q", "1", "-t", "Original", "-c", "REPLAYGAIN_TRACK_GAIN=-2 dB", "-o", encoded, wav});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        QVERIFY(oggInfoClean(encoded));
        muxed = dir.filePath("muxed.ogg");
        // The video is mapped first, so it becomes stream 0:0, which otherStreamsUntouched copies
        // out by that number.
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=5:duration=2", "-f", "lavfi", "-i",
                           "sine=duration=2", "-map", "0:v", "-map", "1:a", "-c:v", "libtheora", "-c:a", "libvorbis",
                           "-metadata:s:a", "title=Muxed", muxed}));
    }

    void smallChangeInPlace()
    {
        const QString path = copyOf(encoded, "small.ogg");
        const QByteArray before = readAll(path);
        const QByteArray md5 = audioMd5(path);
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.fileKind(), 5);
        QCOMPARE(textOf(f.getItem(0).data), QString("Original"));
        // "Changed!" is as long as "Original", eight bytes in UTF-8, so the comment packet keeps
        // its length and no later page has to move or be renumbered.
        QCOMPARE(f.setItem(0, textItem(0, L"Changed!")), 0);
        QCOMPARE(f.write(), 0);
        f.close();
        const QByteArray after = readAll(path);
        QCOMPARE(after.size(), before.size());
        QString log;
        QVERIFY2(oggInfoClean(path, &log), qPrintable(log));
        QCOMPARE(audioMd5(path), md5);
        QCOMPARE(probeTitle(path), QString("Changed!"));
        const QList<PageInfo> a = pages(before), b = pages(after);
        QCOMPARE(b.size(), a.size());
        // Only the comment's page differs.
        int differing = 0;
        GrowingStream sa(before), sb(after);
        int64_t pa = 0, pb = 0;
        OggTagBlock::Page x, y;
        // Each copy is walked with its own position. Comparing header and body means that a new
        // checksum or a new sequence number would count as a difference too.
        while (OggTagBlock::readPageHeader(&sa, pa, x) == 0 && OggTagBlock::readPageHeader(&sb, pb, y) == 0) {
            differing += (x.header != y.header || x.body != y.body) ? 1 : 0;
            pa += x.size();
            pb += y.size();
        }
        QCOMPARE(differing, 1);
    }

    void growingCommentGetsOwnPages()
    {
        const QString path = copyOf(encoded, "grow.ogg");
        const QByteArray md5 = audioMd5(path);
        const QList<PageInfo> before = pages(readAll(path));
        // A page body holds at most 255 * 255 = 65025 bytes, so a picture of 150000 bytes needs at
        // least three pages, and the pages behind the comment must be renumbered.
        QByteArray png = pngBytes(150000);
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.addItem(TagItem{-1, 9, 1, png.size(), png.constData()}), 0);
        QCOMPARE(f.addItem(textItem(1, L"Artist")), 0);
        QCOMPARE(f.addItem(textItem(1, L"Second artist")), 0);
        QCOMPARE(f.write(), 0);
        // Both artists stay: a Vorbis key may hold several values.
        QCOMPARE(f.count(), 4);
        f.close();
        QString log;
        QVERIFY2(oggInfoClean(path, &log), qPrintable(log));
        QCOMPARE(audioMd5(path), md5);
        const QList<PageInfo> after = pages(readAll(path));
        QVERIFY(after.size() > before.size());
        // The file has a single stream, so its sequence numbers must equal the page index, without
        // gap or repeat.
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after[i].sequence, uint32_t(i));
        const QByteArray bytes = readAll(path);
        // The four items counted above are the title, the picture and two artists. This comment is
        // not among them, yet it has to be written back.
        QVERIFY(bytes.contains("REPLAYGAIN_TRACK_GAIN=-2 dB"));
        QVERIFY(bytes.contains("ARTIST=Second artist"));

        // And back down: the setup header and pages are renumbered again.
        AudioTagFile g;
        QCOMPARE(g.open(wide(path).c_str()), 0);
        bool cover = false;
        for (int i = 0; i < g.count(); ++i)
            cover = cover || (g.getItem(i).fieldId == 9 && g.getItem(i).size == png.size());
        QVERIFY(cover);
        QCOMPARE(g.clear(), 0);
        QCOMPARE(g.write(), 0);
        g.close();
        QVERIFY2(oggInfoClean(path, &log), qPrintable(log));
        QCOMPARE(audioMd5(path), md5);
        // The setup header keeps the page of its own that it got above.
        QCOMPARE(pages(readAll(path)).size(), before.size() + 1);
        // clear() drops the listed items only; a comment that was never listed stays in the file.
        QVERIFY(readAll(path).contains("REPLAYGAIN_TRACK_GAIN=-2 dB"));
    }

    void otherStreamsUntouched()
    {
        const QString path = copyOf(muxed, "muxed-copy.ogg");
        QProcess video;
        auto videoMd5 = [&]() {
            video.start("ffmpeg", {"-v", "error", "-i", path, "-map", "0:0", "-c", "copy", "-f", "md5", "-"});
            video.waitForFinished(30000);
            return video.readAllStandardOutput().trimmed();
        };
        const QByteArray vmd5 = videoMd5();
        const QByteArray amd5 = audioMd5(path);
        // Two failed ffmpeg runs would both give an empty hash and compare as equal, so the first
        // one must not be empty.
        QVERIFY(!vmd5.isEmpty());
        const QList<PageInfo> before = pages(readAll(path));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.fileKind(), 5);
        QCOMPARE(textOf(f.getItem(0).data), QString("Muxed"));
        // More than 65025 bytes again, so the audio stream gains a page and its numbers shift,
        // while those of the video must not.
        QByteArray png = pngBytes(70000);
        QCOMPARE(f.addItem(TagItem{-1, 9, 1, png.size(), png.constData()}), 0);
        QCOMPARE(f.write(), 0);
        f.close();
        QCOMPARE(videoMd5(), vmd5);
        QCOMPARE(audioMd5(path), amd5);
        QString log;
        QVERIFY2(oggInfoClean(path, &log), qPrintable(log));
        // The other stream's pages keep their numbers.
        const QList<PageInfo> after = pages(readAll(path));
        // The comparison relies on the last page of the file belonging to the audio stream.
        const uint32_t vorbis = after.last().serial;
        QList<uint32_t> otherBefore, otherAfter;
        for (const PageInfo& p : before)
            if (p.serial != vorbis)
                otherBefore << p.sequence;
        for (const PageInfo& p : after)
            if (p.serial != vorbis)
                otherAfter << p.sequence;
        QCOMPARE(otherAfter, otherBefore);
    }

    void largePacketLacing()
    {
        // 65025 is 255 * 255, which fills all 255 lacing values of a page. A packet ends only at a
        // lacing value below 255, so a second page with a single 0 is needed.
        const std::string packet(65025, 'p');
        uint32_t count = 0;
        const std::string out = OggTagBlock::writePackets(packet, 7, 3, false, 0, &count);
        QCOMPARE(count, 2u);
        // First page: 27 header bytes, 255 lacing values and the data. Second page: 27 header
        // bytes, one lacing value and no data.
        QCOMPARE(out.size(), size_t(27 + 255 + 65025 + 27 + 1));
        GrowingStream s(QByteArray::fromStdString(out));
        OggTagBlock::Page first, second;
        QCOMPARE(OggTagBlock::readPageHeader(&s, 0, first), 0);
        QCOMPARE(first.segments(), 255);
        QCOMPARE(first.lacing(254), 255);
        QCOMPARE(first.sequence(), 3u);
        QCOMPARE(OggTagBlock::readPageHeader(&s, first.size(), second), 0);
        QCOMPARE(second.segments(), 1);
        QCOMPARE(second.lacing(0), 0);
        // Bit 1 marks a page that begins with the continuation of a packet.
        QCOMPARE(second.flags() & 1, 1);
        QCOMPARE(second.sequence(), 4u);
    }

    void leadingId3AndEmptyList()
    {
        const QString path = dir.filePath("id3.ogg");
        // A complete ID3v2 tag of 20 bytes: ten of header, whose size field counts only the ten
        // zero bytes after it.
        const QByteArray id3 = QByteArray("ID3\x03\x00\x00", 6) + synchsafe(10) + QByteArray(10, 0);
        QVERIFY(writeAll(path, id3 + readAll(encoded)));
        int error = 0;
        TagFileStream s(wide(path).c_str(), 1, &error);
        OggTagBlock block(&s, &error);
        QCOMPARE(error, 0);
        QVERIFY(block.items()->count() > 0);
        block.items()->clear();
        QCOMPARE(block.write(), 0);
        QCOMPARE(block.items()->count(), 0);
        // The ID3 tag must stay untouched, with the first Ogg page directly behind it.
        QVERIFY(readAll(path).startsWith(id3 + "OggS"));
        QVERIFY(readAll(path).contains("REPLAYGAIN"));
    }

    void notVorbis()
    {
        GrowingStream flac(QByteArray("fLaC") + QByteArray(100, 0));
        int error = 0;
        OggTagBlock a(&flac, &error);
        QCOMPARE(error, -1);
        QByteArray bytes = readAll(encoded);
        // Byte 5 of a page header holds the flags, among them the one for the beginning of a
        // stream.
        bytes[5] = 0; // the first page is no longer a BOS page
        GrowingStream noBos(bytes);
        OggTagBlock b(&noBos, &error);
        QCOMPARE(error, -1);
    }

    // A comment page that fails its checksum was never read: not written over.
    void damagedCommentPageIsNotWrittenOver()
    {
        const QString path = copyOf(encoded, "crc.ogg");
        QByteArray bytes = readAll(path);
        const int at = bytes.indexOf("\x03vorbis");
        QVERIFY(at > 0);
        // The first 7 bytes are the packet's signature and stay intact, so the packet is still
        // recognisable. The page's stored checksum is not updated and no longer fits the data.
        bytes[at + 20] = char(bytes[at + 20] ^ 0x55);
        QVERIFY(writeAll(path, bytes));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.addItem(textItem(0, L"New")), 0);
        // Opening and adding succeed; the refusal comes at write(), which must leave the file byte
        // for byte as it was.
        QCOMPARE(f.write(), -1);
        f.close();
        QCOMPARE(readAll(path), bytes);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestOggTagBlock)
#include "test_OggTagBlock.moc"
