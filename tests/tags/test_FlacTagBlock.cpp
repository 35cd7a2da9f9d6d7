/*
 * Checks how FLAC metadata is read and rewritten, both through AudioTagFile on real files and
 * through FlacTagBlock set directly on a stream. One tagged source file is generated first, and
 * the tests then work on copies of it or on its bytes in memory, except the vendor test, which
 * encodes its own. Results are judged from outside the tag code where possible: by the flac tool,
 * by an audio checksum and by walking the raw blocks. Refused input must give -1, and a refused
 * write must leave the bytes unchanged.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/AudioTagFile.h"
#include "tags/FlacTagBlock.h"
#include "tags/TagFileStream.h"
#include "tags/TagItemList.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lets the flac tool decode the file without output (-t). A tool that cannot start, runs past 30
// seconds or exits with an error all count as failure.
bool flacTestPasses(const QString& path)
{
    QProcess p;
    p.start("flac", {"-t", "-s", path});
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

// The metadata block types from "fLaC" on, in order, with the last-block flag as "!".
QStringList blockTypes(const QByteArray& file)
{
    QStringList out;
    // Searching for the signature skips an ID3v2 tag or padding in front of it. Without a
    // signature the list is empty.
    int pos = file.indexOf("fLaC");
    if (pos < 0)
        return out;
    pos += 4;
    for (;;) {
        // A block header is one byte of flag and type, then a 24-bit big-endian length. Bytes 84
        // 00 00 28 give "4!" and move pos on by 4 + 40. The unsigned casts keep a length byte of
        // 0x80 or more from being sign-extended.
        const unsigned char h = (unsigned char)file[pos];
        const int length = int((unsigned char)file[pos + 1]) << 16 | int((unsigned char)file[pos + 2]) << 8 |
            (unsigned char)file[pos + 3];
        out << QString::number(h & 0x7F) + ((h & 0x80) ? "!" : "");
        pos += 4 + length;
        if ((h & 0x80) || pos >= file.size())
            break;
    }
    return out;
}

} // namespace

class TestFlacTagBlock : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Shared by the tests and never written to: they change a copy from fresh() or a byte array.
    QString source;

    QString fresh(const QString& name) { return writableCopy(source, dir.filePath(name)); }

private slots:
    void initTestCase()
    {
        source = dir.filePath("src.flac");
        // The title becomes an item with field 0. The other two comments do not show up as items
        // and serve to prove that a rewrite keeps them.
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=330:duration=1", "-c:a", "flac", "-metadata",
                           "title=Original", "-metadata", "REPLAYGAIN_TRACK_GAIN=-3.1 dB", "-metadata",
                           "MUSICBRAINZ_TRACKID=abc-123", source}));
        QVERIFY(flacTestPasses(source));
    }

    void readAndRewrite()
    {
        const QString path = fresh("a.flac");
        const QByteArray md5 = audioMd5(path);
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.fileKind(), 7);
        QCOMPARE(textOf(f.getItem(0).data), QString("Original"));
        QCOMPARE(f.getItem(0).tagKind, 7);
        // Drops the mapped items only: the ReplayGain and MusicBrainz comments must still be in
        // the file after write().
        f.clear();
        const QByteArray png = pngBytes(500);
        QCOMPARE(f.addItem(textItem(0, L"New title")), 0);
        QCOMPARE(f.getItem(0).tagKind, 7);
        QCOMPARE(f.addItem(textItem(0, L"Second title")), 0);
        QCOMPARE(f.addItem(textItem(1, L"Ärtist")), 0);
        QCOMPARE(f.addItem(textItem(8, L"Some words")), 0);
        QCOMPARE(f.addItem(textItem(11, L"Composer")), 0);
        QCOMPARE(f.addItem(TagItem{-1, 9, 1, png.size(), png.constData()}), 0);
        QCOMPARE(f.addItem(TagItem{-1, 9, 1, 8, "notapic!"}), 0);
        // Seven items were added without an error but five remain: both titles, artist, lyrics and
        // the PNG. Field 11 and the bytes that are no picture do not survive the write.
        QCOMPARE(f.write(), 0);
        // Both titles stay: a Vorbis key may hold several values.
        QCOMPARE(f.count(), 5);
        f.close();

        QVERIFY(flacTestPasses(path));
        QCOMPARE(audioMd5(path), md5);
        const QMap<QString, QString> tags = probeTags(path);
        QCOMPARE(tags.value("title"), QString("New title;Second title"));
        QCOMPARE(tags.value("artist"), QString::fromUtf8("Ärtist"));
        QCOMPARE(tags.value("lyrics"), QString("Some words"));
        QCOMPARE(tags.value("replaygain_track_gain"), QString("-3.1 dB"));
        QCOMPARE(tags.value("musicbrainz_trackid"), QString("abc-123"));
        const QByteArray bytes = readAll(path);
        QVERIFY(!bytes.contains("Composer"));
        const QStringList types = blockTypes(bytes);
        // STREAMINFO (0) has to stay first. The picture (6) now ends the metadata, so it alone
        // must carry the last-block flag.
        QCOMPARE(types.first(), QString("0"));
        QCOMPARE(types.last(), QString("6!"));
        QCOMPARE(types.count("4"), 1);

        // Reading back gives the kept items, the picture included.
        AudioTagFile g;
        QCOMPARE(g.open(wide(path).c_str()), 0);
        QCOMPARE(g.count(), 5);
        bool found = false;
        for (int i = 0; i < g.count(); ++i) {
            const TagItem item = g.getItem(i);
            if (item.fieldId == 9)
                found = QByteArray(static_cast<const char*>(item.data), item.size) == png;
        }
        QVERIFY(found);
    }

    void emptyListLeavesVendorOnly()
    {
        const QString path = fresh("b.flac");
        int error = 0;
        TagFileStream s(wide(path).c_str(), 1, &error);
        FlacTagBlock block(&s, &error);
        QCOMPARE(error, 0);
        block.items()->clear();
        QCOMPARE(block.write(), 0);
        QVERIFY(flacTestPasses(path));
        // Unknown comments stay; nothing we map is left.
        const QMap<QString, QString> tags = probeTags(path);
        QVERIFY(!tags.contains("title"));
        QCOMPARE(tags.value("musicbrainz_trackid"), QString("abc-123"));
        // Parses the stream again. Two comments are still stored, yet the count is 0, because
        // comments without a mapping are not listed as items.
        QCOMPARE(block.reload(), 0);
        QCOMPARE(block.items()->count(), 0);
    }

    void id3v2BeforeSignature()
    {
        const QByteArray flac = readAll(source);
        // The body is 20 bytes: a 13-byte TIT2 frame (10 of header, 1 of encoding, 2 of text) and
        // 7 of padding. The explicit lengths matter, since the literals contain zero bytes that
        // would otherwise end them.
        const QByteArray id3 = QByteArray("ID3\x03\x00\x00", 6) + synchsafe(20) +
            QByteArray("TIT2\x00\x00\x00\x03\x00\x00\x00"
                       "ID",
                       13) +
            QByteArray(7, 0);
        const QString path = dir.filePath("id3.flac");
        QVERIFY(writeAll(path, id3 + QByteArray(5, 0) + flac));
        const QByteArray md5 = audioMd5(path);
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.fileKind(), 7);
        // One title comes from each tag, the FLAC one first. Setting item 0 must therefore change
        // the FLAC title and leave the ID3 tag and the five zero bytes identical.
        QCOMPARE(f.count(), 2);
        QCOMPARE(f.setItem(0, textItem(0, L"Replaced")), 0);
        QCOMPARE(f.write(), 0);
        f.close();
        const QByteArray after = readAll(path);
        QVERIFY(after.startsWith(id3 + QByteArray(5, 0) + "fLaC"));
        QCOMPARE(audioMd5(path), md5);
        AudioTagFile g;
        QCOMPARE(g.open(wide(path).c_str()), 0);
        QCOMPARE(textOf(g.getItem(0).data), QString("Replaced"));
        QCOMPARE(textOf(g.getItem(1).data), QString("ID"));
    }

    void refusedStreams_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray flac = readAll(source);
        QByteArray zeroRate = flac;
        // Sample rate bits live in bytes 18..20 of the file (STREAMINFO body offset 10).
        zeroRate[18] = 0;
        zeroRate[19] = 0;
        // The 20-bit rate ends in the upper half of this byte. The lower half belongs to the
        // channel count and sample size, so it is kept.
        zeroRate[20] = char(zeroRate[20] & 0x0F);
        QTest::newRow("rate 0") << zeroRate;
        QTest::newRow("ogg") << QByteArray("OggS") + QByteArray(100, 0);
        // Five zero bytes before the signature are accepted in id3v2BeforeSignature, 5000 are not.
        QTest::newRow("too many zeros") << QByteArray(5000, 0) + flac;
        QTest::newRow("bad prefix") << QByteArray("FLAC\x02\x00\x00\x00", 8) + flac;
    }

    void refusedStreams()
    {
        QFETCH(QByteArray, bytes);
        GrowingStream s(bytes);
        int error = 0;
        FlacTagBlock block(&s, &error);
        QCOMPARE(error, -1);
    }

    void damagedAreaIsNotRewritten()
    {
        // A last block whose length runs past the file: the walk never sees the last-block flag.
        QByteArray flac = readAll(source).left(200);
        GrowingStream s(flac);
        int error = 0;
        FlacTagBlock block(&s, &error);
        // The cut stream may be refused at once or accepted for reading. If it is accepted,
        // write() has to fail before it touches a byte.
        if (error == 0) {
            block.items()->addText(7, 0, TagTextEncoding::Utf32, L"x");
            QCOMPARE(block.write(), -1);
            QCOMPARE(s.bytes, flac);
        }
    }

    void oversizedPictureRefused()
    {
        // A PICTURE body has a 24-bit length: 16 MiB cannot be stored and is not wrapped.
        const QByteArray flac = readAll(source);
        GrowingStream s(flac);
        int error = 0;
        FlacTagBlock block(&s, &error);
        QCOMPARE(error, 0);
        // This is 16777216 bytes, one more than the 24-bit maximum of 16777215, even before the
        // other PICTURE fields are added.
        const QByteArray huge = pngBytes(16 * 1024 * 1024);
        block.items()->addBinary(7, 9, huge.size(), huge.constData());
        QCOMPARE(block.write(), -1);
        QCOMPARE(s.bytes, flac);
    }

    void vendorCutTo60()
    {
        const QString path = dir.filePath("vendor.flac");
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "sine=duration=0.3", "-c:a", "flac", path}));
        QByteArray bytes = readAll(path);
        // Replace the comment block with one whose vendor is 80 bytes.
        int pos = 4;
        QByteArray rebuilt = bytes.left(4);
        bool last = false;
        while (!last) {
            const unsigned char h = (unsigned char)bytes[pos];
            const int length = int((unsigned char)bytes[pos + 1]) << 16 | int((unsigned char)bytes[pos + 2]) << 8 |
                (unsigned char)bytes[pos + 3];
            last = h & 0x80;
            QByteArray body = bytes.mid(pos + 4, length);
            // Lengths inside a Vorbis comment are little-endian, unlike the block header. The body
            // comes to 4 + 80 + 4 + 4 + 7 = 99 bytes.
            if ((h & 0x7F) == 4)
                body = le32(80) + QByteArray(80, 'V') + le32(1) + le32(7) + "TITLE=v";
            // The header reuses h, so type and last-block flag carry over, while the length is
            // taken from the new body. The one-byte QByteArray makes each + append; plain chars
            // would be added as integers.
            rebuilt +=
                char(h) + QByteArray(1, char(body.size() >> 16)) + char(body.size() >> 8) + char(body.size()) + body;
            // Steps by the old length, because pos walks the original bytes and not the rebuilt
            // ones.
            pos += 4 + length;
        }
        rebuilt += bytes.mid(pos);
        GrowingStream s(rebuilt);
        int error = 0;
        FlacTagBlock block(&s, &error);
        QCOMPARE(error, 0);
        QCOMPARE(block.write(), 0);
        // The length in front and the comment count right behind show that the vendor was cut
        // cleanly and TITLE is still counted. The next check rules out a leftover of the long
        // vendor.
        QVERIFY(s.bytes.contains(le32(60) + QByteArray(60, 'V') + le32(1)));
        QVERIFY(!s.bytes.contains(QByteArray(61, 'V')));
    }
};

// Runs without a GUI application. The .moc include is needed because the Q_OBJECT class is defined
// in a .cpp file.
QTEST_GUILESS_MAIN(TestFlacTagBlock)
#include "test_FlacTagBlock.moc"
