/*
 * Checks a tag library from outside: real audio files are made with command-line tools or built
 * byte by byte, opened and edited through AudioTagFile, then compared with what stands on disk.
 * The free functions at the top work in two directions: builders lay out tags, boxes and blocks,
 * and parsers take a written file apart again, so results are not judged by the library's own
 * reader alone. Test slots copy or build a file in one shared temporary folder, edit it, write it,
 * and compare bytes, tag parts, the audio's checksum and the tags another program reads.
 * initTestCase must have run first, because the tests start from the source files it generates.
 * Refused or failed writes are held to a strict rule: the file must keep its exact bytes.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/AudioTagFile.h"
#include "tags/Id3v2TagBlock.h"
#include "tags/TagItemList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a whole ID3v2.3 tag: a ten byte header and then the frames. The size field counts the
// frames alone, not the header, and is synchsafe, seven bits to a byte. Zero bytes put behind the
// frames by a caller count as padding inside the tag.
QByteArray id3v23(const QByteArray& frames)
{
    // The explicit length 6 keeps the two zero bytes, which would otherwise end the string.
    return QByteArray("ID3\x03\x00\x00", 6) + synchsafe(uint32_t(frames.size())) + frames;
}

// One frame: identifier, size, two flag bytes, body. Unlike the tag's own size, a frame size in
// version 2.3 is plain big-endian. A body of 4 bytes such as "\0Old" gives a frame of 14 bytes.
QByteArray frame23(const char* id, const QByteArray& body)
{
    return QByteArray(id, 4) + be32(uint32_t(body.size())) + QByteArray(2, 0) + body;
}

// Builds an APEv2 tag with both a header and a footer around its items. In an item the value's
// size and the flags come first, then the key with a zero byte behind it, then the value, which
// has no terminator.
QByteArray apeTag(const QList<QPair<QByteArray, QByteArray>>& items)
{
    QByteArray body;
    for (const auto& i : items)
        body += le32(uint32_t(i.second.size())) + le32(0) + i.first + QByteArray(1, 0) + i.second;
    // The size field counts the items and the footer's 32 bytes but not the header. One item
    // "Title" with value "D" takes 8 + 5 + 1 + 1 = 15 bytes, so the field says 47 while the tag
    // fills 79 bytes of the file.
    const uint32_t size = uint32_t(body.size() + 32);
    auto frame = [&](uint32_t flags) {
        return QByteArray("APETAGEX") + le32(2000) + le32(size) + le32(uint32_t(items.size())) + le32(flags) +
            QByteArray(8, 0);
    };
    // Header and footer differ only in their flags: bit 31 says the tag has a header, and bit 29
    // marks the copy that is the header.
    return frame(0xA0000000u) + body + frame(0x80000000u);
}

// Builds the fixed 128 byte tag: 3 bytes of marker, 30 of title, 94 of empty fields and the genre
// byte. The title must not be longer than 30 bytes, since leftJustified pads but does not cut
// here.
QByteArray id3v1(const QByteArray& title)
{
    return QByteArray("TAG") + title.leftJustified(30, '\0') + QByteArray(94, 0) + char(17);
}

// Parsers of the parts a tag is made of, to compare files before and after a write.

QByteArray atom(const char* type, const QByteArray& payload)
{
    // An MP4 box. The size field counts its own four bytes and the type too, so nested calls give
    // correct sizes from the inside out as long as the payload is complete when it is wrapped.
    return be32(uint32_t(payload.size() + 8)) + QByteArray(type, 4) + payload;
}

// The value box of an ilst entry: a type code, four zero bytes, then the value. dataAtom(1, "One")
// comes to 8 + 8 + 3 = 19 bytes.
QByteArray dataAtom(uint32_t type, const QByteArray& value)
{
    return atom("data", be32(type) + be32(0) + value);
}

// An entry whose name is free text, carried by a "mean" and a "name" box in front of the value.
// Both of these start with four zero bytes for version and flags.
QByteArray freeformAtom(const char* name, const QByteArray& value)
{
    return atom("----", atom("mean", be32(0) + "com.apple.iTunes") + atom("name", be32(0) + name) + dataAtom(1, value));
}

// Reads four bytes at an offset with no check of the length, so the caller must know that at + 3
// lies inside the array. The casts to unsigned char stop bytes from 0x80 up from being
// sign-extended and spoiling the higher bits.
uint32_t readBe32(const QByteArray& b, int at)
{
    return uint32_t((unsigned char)b[at]) << 24 | uint32_t((unsigned char)b[at + 1]) << 16 |
        uint32_t((unsigned char)b[at + 2]) << 8 | (unsigned char)b[at + 3];
}

uint32_t readLe32(const QByteArray& b, int at)
{
    return uint32_t((unsigned char)b[at]) | uint32_t((unsigned char)b[at + 1]) << 8 |
        uint32_t((unsigned char)b[at + 2]) << 16 | uint32_t((unsigned char)b[at + 3]) << 24;
}

// The frames of the ID3v2.3 tag at the start, each whole.
QList<QByteArray> id3Frames(const QByteArray& file)
{
    // Frames are returned with their headers, so a comparison also notices a changed size or flag.
    // A file that does not start with a tag gives an empty list.
    QList<QByteArray> out;
    if (!file.startsWith("ID3"))
        return out;
    // Four groups of seven bits make the synchsafe size, the counterpart of what id3v23 writes.
    const int size = ((file[6] & 0x7F) << 21) | ((file[7] & 0x7F) << 14) | ((file[8] & 0x7F) << 7) | (file[9] & 0x7F);
    // Two things end the walk: fewer than ten bytes left for a frame header, or a zero byte where
    // an identifier should start, which means padding. Padding therefore never shows up as a
    // difference between two files.
    for (int pos = 10; pos + 10 <= 10 + size && file[pos] != 0;) {
        const int length = int(readBe32(file, pos + 4));
        out << file.mid(pos, 10 + length);
        pos += 10 + length;
    }
    return out;
}

// The entries of a Vorbis comment block.
QList<QByteArray> vorbisEntries(const QByteArray& block)
{
    // A block holds the vendor text's length, the text, the number of entries, then each entry
    // with its length in front, all little-endian. The vendor text is skipped and so takes no part
    // in comparisons.
    QList<QByteArray> out;
    const int vendor = int(readLe32(block, 0));
    const int count = int(readLe32(block, 4 + vendor));
    int pos = 8 + vendor;
    // The count comes from the block itself, so the second condition stops the loop when a length
    // field would start too close to the end.
    for (int i = 0; i < count && pos + 4 <= block.size(); ++i) {
        const int length = int(readLe32(block, pos));
        // The prefix keeps comments apart from the "6:" style names that flacParts gives to other
        // blocks, and untitledParts and the picture test select by it.
        out << "entry:" + block.mid(pos + 4, length);
        pos += 4 + length;
    }
    return out;
}

// The metadata blocks of a FLAC stream but padding, the comment block as its entries.
QList<QByteArray> flacParts(const QByteArray& file)
{
    // The marker is searched for and not assumed at offset 0, since an ID3v2 tag may stand in
    // front of the stream.
    QList<QByteArray> out;
    int pos = file.indexOf("fLaC") + 4;
    for (;;) {
        const int type = (unsigned char)file[pos] & 0x7F;
        // A block header is one byte of flag and type followed by a 24 bit length. Reading all
        // four as one number and masking off the top byte leaves the length.
        const int length = int(readBe32(file, pos) & 0xFFFFFF);
        const QByteArray body = file.mid(pos + 4, length);
        // Comment blocks are split so that their order and vendor text do not matter. Padding,
        // type 1, is left out because a tag edit may take space from it or add to it.
        if (type == 4)
            out += vorbisEntries(body);
        else if (type != 1)
            out << QByteArray::number(type) + ":" + body;
        // The top bit of the first header byte marks the last metadata block; audio follows it and
        // must not be read as another block.
        if ((unsigned char)file[pos] & 0x80)
            break;
        pos += 4 + length;
    }
    return out;
}

// The comment entries of an Ogg Vorbis file whose comment packet lies on one page.
QList<QByteArray> oggParts(const QByteArray& file)
{
    // The comment block starts right behind the seven bytes of the packet's marker. The slice runs
    // on to the end of the file, which does no harm because the entry count ends the walk.
    return vorbisEntries(file.mid(file.indexOf("\x03vorbis") + 7));
}

// The children of the ilst box, each whole.
QList<QByteArray> mp4Parts(const QByteArray& file)
{
    QList<QByteArray> out;
    // The box starts four bytes before its type, at its size. If "ilst" is missing, indexOf gives
    // -1 and the result is -5, which the next check catches.
    const int at = file.indexOf("ilst") - 4;
    if (at < 0)
        return out;
    const int end = at + int(readBe32(file, at));
    // Children start behind the eight byte header, and each one's size leads to the next.
    for (int pos = at + 8; pos + 8 <= end;) {
        const int length = int(readBe32(file, pos));
        out << file.mid(pos, length);
        pos += length;
    }
    return out;
}

// The parts of a file's main tag that hold no title, sorted.
QList<QByteArray> untitledParts(const QString& kind, const QByteArray& file)
{
    // Anything not named here, which includes mp3 and aac, is read as an ID3v2 tag at the start of
    // the file.
    QList<QByteArray> parts = kind == "flac" ? flacParts(file)
        : kind == "ogg"                      ? oggParts(file)
        : kind == "m4a"                      ? mp4Parts(file)
                                             : id3Frames(file);
    QList<QByteArray> out;
    for (const QByteArray& p : parts) {
        // One test covers the three layouts: an ID3 frame starts with its identifier, a Vorbis
        // entry with the prefix from vorbisEntries, and an MP4 box has its type at bytes 4 to 7.
        // Vorbis field names ignore case, hence toUpper.
        const bool title = p.startsWith("TIT2") || p.toUpper().startsWith("ENTRY:TITLE=") || p.mid(4, 4) == "\xA9nam";
        if (!title)
            out << p;
    }
    // Sorting lets a writer reorder the parts. Repeated parts stay in the list, so losing one of
    // two equal entries is still seen.
    std::sort(out.begin(), out.end());
    return out;
}

// The picture layout shared by FLAC blocks and the base64 comments of Ogg. The 9 is the length of
// "image/png", and 300, 200 and 32 must agree with the "300x200x32" given to metaflac in richFile,
// or comparisons with files made there fail.
QByteArray pictureRecord(uint32_t type, const QByteArray& description, const QByteArray& png)
{
    return be32(type) + be32(9) + "image/png" + be32(uint32_t(description.size())) + description + be32(300) +
        be32(200) + be32(32) + be32(0) + be32(uint32_t(png.size())) + png;
}

// Every item of every block as the library reads it, sorted: kind, field,
// type and the value (text as text, binary data as its hash).
QStringList everyItem(const QString& path, bool* opened = nullptr)
{
    // An empty list can mean a file without items or one that did not open. The optional flag
    // tells the two apart, and callers that compare lists need it to be sure they compare
    // something.
    QStringList out;
    AudioTagFile f;
    const bool ok = f.open(wide(path).c_str()) == 0;
    if (opened)
        *opened = ok;
    for (int i = 0; ok && i < f.count(); ++i) {
        const TagItem item = f.getItem(i);
        const QString value = item.valueType == 0
            ? textOf(item.data)
            : QString::fromLatin1(QCryptographicHash::hash(QByteArray(static_cast<const char*>(item.data), item.size),
                                                           QCryptographicHash::Md5)
                                      .toHex());
        // An artist in the RIFF INFO tag becomes "2/1/0:" followed by the name. The tests match on
        // these prefixes, so the order of the three numbers is part of the contract between this
        // function and its callers.
        out << QString("%1/%2/%3:%4").arg(item.tagKind).arg(item.fieldId).arg(item.valueType).arg(value);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The first item of a field in the file's index order, as a caller reads it.
QString firstText(const QString& path, int field)
{
    // A failed open and a missing field both give an empty string.
    AudioTagFile f;
    if (f.open(wide(path).c_str()) != 0)
        return QString();
    for (int i = 0; i < f.count(); ++i) {
        if (f.getItem(i).fieldId == field)
            return textOf(f.getItem(i).data);
    }
    return QString();
}

// ID3v1 holds Latin-1, one "?" for each character it cannot hold.
QByteArray latin1Field(const QString& text, int width)
{
    QByteArray out;
    // Going by UCS-4 makes a character outside the basic plane count once, not as two surrogates.
    // "Emoji 🎵 Title" becomes "Emoji ? Title", 13 bytes, and 17 zero bytes fill a field of 30.
    for (uint c : text.toUcs4())
        out += c <= 0xFF ? char(c) : '?';
    // Cutting comes first, because leftJustified on its own leaves a longer text at its full
    // length.
    return out.left(width).leftJustified(width, '\0');
}

// A FLAC stream with extra metadata blocks put in front of its audio.
QByteArray withFlacBlocks(const QByteArray& file, const QList<QPair<int, QByteArray>>& blocks)
{
    // Existing blocks are copied with their "last" bit cleared, the new ones follow, and the final
    // new one gets the bit. The list must therefore hold at least one block, or no block would end
    // the metadata.
    const int start = file.indexOf("fLaC");
    int pos = start + 4;
    QByteArray out = file.left(pos);
    for (;;) {
        // The bit is read from the source and cleared only in the copy, so the loop still knows
        // where the old metadata ended.
        const bool last = (unsigned char)file[pos] & 0x80;
        const int length = int(readBe32(file, pos) & 0xFFFFFF);
        QByteArray block = file.mid(pos, 4 + length);
        block[0] = char(block[0] & 0x7F);
        out += block;
        pos += 4 + length;
        if (last)
            break;
    }
    for (int i = 0; i < blocks.size(); ++i) {
        const QByteArray body = blocks[i].second;
        // mid(1) drops the top byte of the length to leave the 24 bits a header has room for. A
        // last block of type 4 with 48 bytes starts with 84 00 00 30.
        out += char(blocks[i].first | (i + 1 == blocks.size() ? 0x80 : 0)) + be32(uint32_t(body.size())).mid(1) + body;
    }
    return out + file.mid(pos);
}

// An Ogg page's checksum, the field itself taken as zero.
uint32_t oggPageCrc(QByteArray page)
{
    // The page is passed by value, so blanking the checksum at bytes 22 to 25 leaves the caller's
    // data alone.
    page.replace(22, 4, QByteArray(4, 0));
    // Ogg's variant of CRC-32 starts at zero, takes the highest bit first and applies no final
    // inversion, so the common zlib function would give another number.
    uint32_t crc = 0;
    for (const char c : page) {
        crc ^= uint32_t((unsigned char)c) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The opposite of vorbisEntries. The vendor text "handmade" is 8 bytes long, so the first entry's
// length field is at offset 16. There is no framing byte behind the entries, which FLAC does not
// use.
QByteArray vorbisBlock(const QList<QByteArray>& entries)
{
    QByteArray b = le32(8) + "handmade" + le32(uint32_t(entries.size()));
    for (const QByteArray& e : entries)
        b += le32(uint32_t(e.size())) + e;
    return b;
}
} // namespace

// Qt Test calls the private slots that take no arguments, in the order they are declared, and runs
// a test once for each row of the slot named like it with "_data". richFile and lossFixture stand
// among the slots but take an argument, so they are not run as tests. The folder and all files in
// it last until this object is destroyed.
class TestAudioTagFile : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Paths of the generated files that are used directly; they are not edited themselves, as
    // tests work on copies or on bytes read from them.
    QString mp3, wav, aac;
    // Extension to generated file for all seven formats, filled by initTestCase. Row builders read
    // it too, which works because initTestCase runs before them.
    QMap<QString, QString> sources;

    // Gives a test its own writable copy. The old file has to go first because QFile::copy does
    // not overwrite, and a leftover from an earlier row would then be tested in place of a fresh
    // one.
    QString copyOf(const QString& source, const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        QFile::copy(source, path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

private slots:
    void initTestCase()
    {
        qputenv("LANG", "en_US.UTF-8");
        mp3 = dir.filePath("src.mp3");
        wav = dir.filePath("src.wav");
        aac = dir.filePath("src.aac");
        const QStringList tone{"-f", "lavfi", "-i", "sine=frequency=440:duration=1"};
        // The mp3 is made without a Xing frame and without ID3 tags. Tests rely on it being bare
        // audio: one expects zero items, another compares the file with it byte for byte after all
        // tags were removed.
        QVERIFY(runFfmpeg(tone +
                          QStringList{"-c:a", "libmp3lame", "-b:a", "64k", "-write_xing", "0", "-id3v2_version", "0",
                                      "-write_id3v1", "0", mp3}));
        QVERIFY(runFfmpeg(tone + QStringList{"-c:a", "pcm_s16le", "-fflags", "+bitexact", wav}));
        QVERIFY(runFfmpeg(tone + QStringList{"-c:a", "aac", "-b:a", "64k", aac}));
        sources = {{"mp3", mp3}, {"wav", wav}, {"aac", aac}};
        // Each pair is the extension, as a list of one, and the encoder arguments that go with it.
        const QStringList more[][2] = {{{"flac"}, {"-c:a", "flac"}},
                                       {{"ogg"}, {"-c:a", "libvorbis"}},
                                       {{"m4a"}, {"-c:a", "aac", "-movflags", "+faststart"}},
                                       {{"wma"}, {"-c:a", "wmav2"}}};
        for (const auto& m : more) {
            const QString path = dir.filePath("src." + m[0].first());
            QVERIFY(runFfmpeg(tone + m[1] + QStringList{path}));
            sources.insert(m[0].first(), path);
        }
    }

    // The rows pair a file's content with a name that may contradict it, and content wins: a RIFF
    // file called "riff.mp3" must report 0 and an mp3 called "e.ape" must report 2. The extension
    // may also be missing or in upper case.
    void kindsByExtensionAndContent_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("mp3") << "mp3"
                             << "a.mp3" << 2;
        QTest::newRow("upper case") << "mp3"
                                    << "b.MP3" << 2;
        QTest::newRow("no extension mp3") << "mp3"
                                          << "noext" << 2;
        QTest::newRow("wav") << "wav"
                             << "c.wav" << 0;
        QTest::newRow("riff named mp3") << "wav"
                                        << "riff.mp3" << 0;
        QTest::newRow("aac") << "aac"
                             << "d.aac" << 3;
        QTest::newRow("aac named mp3") << "aac"
                                       << "adts.mp3" << 3;
        QTest::newRow("mp3 named ape") << "mp3"
                                       << "e.ape" << 2;
    }

    void kindsByExtensionAndContent()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(int, kind);
        const QString path = copyOf(source == "mp3" ? mp3 : source == "wav" ? wav : aac, name);
        AudioTagFile* f = createAudioTagFile();
        QCOMPARE(f->open(wide(path).c_str()), 0);
        QCOMPARE(f->fileKind(), kind);
        destroyAudioTagFile(f);
        // Destroying a null pointer must be accepted and return.
        destroyAudioTagFile(nullptr);
    }

    // After a failed open the object must stay usable and answer each call with -1 instead of
    // acting on a file. The same object is then given plain text under an mp3 name, which must be
    // refused and left unchanged.
    void refusals()
    {
        AudioTagFile f;
        QCOMPARE(f.open(wide(dir.filePath("missing.mp3")).c_str()), -1);
        QCOMPARE(f.fileKind(), -1);
        QCOMPARE(f.addItem(textItem(0, L"x")), -1);
        QCOMPARE(f.write(), -1);
        QCOMPARE(f.getItem(0).fieldId, -1);
        const QString text = dir.filePath("notes.mp3");
        QVERIFY(writeAll(text, QByteArray(5000, 'n')));
        QCOMPARE(f.open(wide(text).c_str()), -1);
        QCOMPARE(readAll(text), QByteArray(5000, 'n'));
    }

    // A file we may not write is refused at open. Permissions do not hold
    // for root, so the helper opens it as "nobody" there; the writable row
    // shows the helper reaches the file at all.
    void readOnlyFileIsRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("writable") << 0666 << 0;
        QTest::newRow("read-only") << 0444 << 1;
    }

    // Opens the file in a separate process, because a process running as root would pass any
    // permission check. The helper's exit code carries the answer: 0 for opened, 1 for refused.
    void readOnlyFileIsRefused()
    {
        QFETCH(int, mode);
        QFETCH(int, exitCode);
        // Outside the test's private TMPDIR, which no other user may enter.
        QTemporaryDir shared(QStringLiteral("/tmp/jxtags-XXXXXX"));
        QVERIFY(shared.isValid());
        // QTemporaryDir creates its folder for the owner alone, so it has to be opened up before
        // another user can reach the helper and the song.
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 0755) == 0);
        // The helper goes beside the file, so the build folder's own
        // permissions do not matter.
        const QString helper = shared.filePath(QStringLiteral("tag_open_helper"));
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/tag_open_helper"), helper));
        QVERIFY(::chmod(QFile::encodeName(helper).constData(), 0755) == 0);
        const QString path = shared.filePath(QStringLiteral("song.mp3"));
        QVERIFY(QFile::copy(mp3, path));
        // The mode is set last, on the finished copy. With 0666 even a user who does not own the
        // file may write it, which the "writable" row needs when the helper runs as another user.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
        const QByteArray before = readAll(path);

        QProcess run;
        // Only root can change its user, so setpriv is used just there. Clearing the supplementary
        // groups keeps root's own groups from granting access after the switch.
        if (::geteuid() == 0)
            run.start(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups"), helper, path});
        else
            run.start(helper, {path});
        QVERIFY2(run.waitForFinished(30000), qPrintable(run.errorString()));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        // The helper's output goes into the failure message, since an exit code alone would not
        // say why it failed to start or open.
        QVERIFY2(run.exitCode() == exitCode,
                 qPrintable(QStringLiteral("exit %1: %2%3")
                                .arg(run.exitCode())
                                .arg(QString::fromLocal8Bit(run.readAllStandardOutput()),
                                     QString::fromLocal8Bit(run.readAllStandardError()))));
        QCOMPARE(readAll(path), before);
    }

    void globalIndexOrder()
    {
        QByteArray bytes = id3v23(frame23("TIT2", QByteArray("\0A", 2)) + frame23("TPE1", QByteArray("\0B", 2)) +
                                  frame23("TALB", QByteArray("\0C", 2)));
        bytes += readAll(mp3);
        bytes += apeTag({{"Title", "D"}, {"Artist", "E"}});
        bytes += QByteArray("TAG") + QByteArray("F").leftJustified(30, '\0') + QByteArray("G").leftJustified(30, '\0') +
            QByteArray("H").leftJustified(30, '\0') + "2001" + QByteArray("I").leftJustified(30, '\0') + char(17);
        const QString path = dir.filePath("index.mp3");
        QVERIFY(writeAll(path, bytes));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.count(), 11);
        const char* expected = "ABCDEFGH";
        for (int i = 0; i < 8; ++i)
            QCOMPARE(textOf(f.getItem(i).data), QString(QChar(expected[i])));
        QCOMPARE(f.getItem(3).tagKind, 6);
        QCOMPARE(f.getItem(5).tagKind, 0);
        // One past the last index gives an item with field -1, so callers can detect the end
        // without an error code.
        QCOMPARE(f.getItem(11).fieldId, -1);
        int kind = -1, local = -1;
        // Global index 4 minus the three ID3v2 items leaves local index 1 in the APE tag.
        QCOMPARE(f.locateItem(4, &kind, &local), 0);
        QCOMPARE(kind, 6);
        QCOMPARE(local, 1);
        // An item cannot be moved to another tag by setting it: index 0 belongs to kind 1, so an
        // item marked 6 is refused.
        QCOMPARE(f.setItem(0, textItem(0, L"x", 6)), -1);
        QCOMPARE(f.setItem(0, textItem(0, L"x", 1)), 0);
        // replaceField works across tags, so an item naming one kind is refused. Without a kind
        // the title changes everywhere, which the APE title at index 3 shows.
        QCOMPARE(f.replaceField(0, textItem(0, L"y", 1)), -1);
        QCOMPARE(f.replaceField(0, textItem(0, L"Same")), 0);
        QCOMPARE(textOf(f.getItem(3).data), QString("Same"));
        QCOMPARE(f.removeField(-1), -1);
        // 8 is not a valid kind. Kind 3 is accepted although no item in this file has it, as there
        // is simply nothing to remove.
        QCOMPARE(f.clearKind(8), -1);
        QCOMPARE(f.clearKind(3), 0);
    }

    // In a FLAC file an item without a kind goes to the native comment block, kind 7. An ID3v2
    // item has to be asked for, comes after the native ones in the index, and ends up in front of
    // the stream when written.
    void flacRoutesToItsOwnBlock()
    {
        const QString path = copyOf(sources.value("flac"), "route.flac");
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.fileKind(), 7);
        f.clear();
        QCOMPARE(f.addItem(textItem(0, L"Main")), 0);
        QCOMPARE(f.getItem(0).tagKind, 7);
        QCOMPARE(f.addItem(textItem(1, L"In ID3", 1)), 0);
        QCOMPARE(f.getItem(1).tagKind, 1);
        QCOMPARE(f.write(), 0);
        f.close();
        QVERIFY(readAll(path).startsWith("ID3"));
        QCOMPARE(probeTags(path).value("title"), QString("Main"));
    }

    void untaggedMp3RoutesToId3v2()
    {
        const QString path = copyOf(mp3, "plain.mp3");
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        // These three tags can be filled although the file has none of them yet, and an item
        // without a kind goes to kind 1.
        QVERIFY(f.block(0) && f.block(1) && f.block(6));
        QCOMPARE(f.count(), 0);
        QCOMPARE(f.addItem(textItem(0, L"Hi")), 0);
        QCOMPARE(f.getItem(0).tagKind, 1);
        QCOMPARE(f.addItem(TagItem{-1, 0, 0, 0, L""}), -1);
        QCOMPARE(f.addItem(textItem(0, L"x", 3)), -1);
        QCOMPARE(f.addItem(textItem(0, L"x", 9)), -1);
        // Both genres are accepted for ID3v1, though that tag has one genre byte. Removing the
        // field must clear it completely, leaving only the title.
        QCOMPARE(f.addItem(textItem(3, L"Rock", 0)), 0);
        QCOMPARE(f.addItem(textItem(3, L"Pop", 0)), 0);
        QCOMPARE(f.removeField(3), 0);
        QCOMPARE(f.count(), 1);
    }

    // A write without edits must give back identical bytes, so a pass through open and write
    // cannot shift or normalise anything.
    void writeWithNothingChangedTouchesNothing()
    {
        const QString path = copyOf(mp3, "same.mp3");
        const QByteArray before = readAll(path);
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.write(), 0);
        QCOMPARE(readAll(path), before);
    }

    void callingContract_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        for (const QString& ext : QStringList{"mp3", "wav", "aac", "flac", "ogg", "m4a", "wma"})
            QTest::newRow(qPrintable(ext)) << ext << "song." + ext;
    }

    // Runs the sequence a caller is expected to use: create, open, clear, add, write, close,
    // destroy. The first round works on the generated file, the second on one tagged by the first,
    // with a longer title so that the stored tag has to be rebuilt at another size.
    void callingContract()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        const QString path = copyOf(sources.value(source), name);
        const QByteArray md5 = audioMd5(path);
        // An empty checksum would mean the audio could not be decoded, and comparing two empty
        // results later would prove nothing.
        QVERIFY(!md5.isEmpty());
        const QByteArray png = pngBytes(100);
        for (int round = 0; round < 2; ++round) {
            AudioTagFile* f = createAudioTagFile();
            QCOMPARE(f->open(wide(path).c_str()), 0);
            QCOMPARE(f->clear(), 0);
            QCOMPARE(f->addItem(textItem(0, round ? L"Second title, longer than the first" : L"Fixture Title")), 0);
            QCOMPARE(f->addItem(textItem(1, L"Fixture Artist")), 0);
            QCOMPARE(f->addItem(textItem(2, L"Album ü")), 0);
            QCOMPARE(f->addItem(textItem(3, L"Rock")), 0);
            QCOMPARE(f->addItem(textItem(4, L"2021")), 0);
            QCOMPARE(f->addItem(textItem(5, L"3/12")), 0);
            QCOMPARE(f->addItem(TagItem{-1, 9, 1, png.size(), png.constData()}), 0);
            QCOMPARE(f->addItem(textItem(11, L"Composer")), 0);
            QCOMPARE(f->write(), 0);
            QCOMPARE(f->close(), 0);
            destroyAudioTagFile(f);
            QCOMPARE(audioMd5(path), md5);
        }
        const QMap<QString, QString> tags = probeTags(path);
        QCOMPARE(tags.value("title"), QString("Second title, longer than the first"));
        QCOMPARE(tags.value("artist"), QString("Fixture Artist"));
        // For wav only title and artist are compared through the other program.
        if (source != "wav") {
            QCOMPARE(tags.value("album"), QString::fromUtf8("Album ü"));
            QCOMPARE(tags.value("track"), QString("3/12"));
        }
        // Temporary files have names starting with a dot, so without QDir::Hidden this check would
        // find none and pass whatever was left behind.
        QCOMPARE(QDir(dir.path()).entryList({".*tagtmp*"}, QDir::Files | QDir::Hidden).size(), 0);
    }

    // clear() empties what the library exposes, yet frames it does not list as items must be
    // written back byte for byte. They are compared with their headers, and the explicit lengths
    // keep the zero bytes inside the bodies.
    void unknownFramesSurviveTheContract()
    {
        const QByteArray txxx = frame23("TXXX", QByteArray("\0REPLAYGAIN_TRACK_GAIN\0-6 dB", 28));
        const QByteArray priv = frame23("PRIV", QByteArray("owner\0\x01\x02", 8));
        const QByteArray popm = frame23("POPM", QByteArray("a@b\0\xFF\0\0\0\x07", 9));
        const QString path = dir.filePath("unknown.mp3");
        QVERIFY(writeAll(path, id3v23(frame23("TIT2", QByteArray("\0Old", 4)) + txxx + priv + popm) + readAll(mp3)));
        const QByteArray md5 = audioMd5(path);
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        f.clear();
        f.addItem(textItem(0, L"New"));
        QCOMPARE(f.write(), 0);
        f.close();
        const QByteArray after = readAll(path);
        QVERIFY(after.contains(txxx));
        QVERIFY(after.contains(priv));
        QVERIFY(after.contains(popm));
        QCOMPARE(audioMd5(path), md5);
        QCOMPARE(probeTags(path).value("title"), QString("New"));
        QCOMPARE(probeTags(path).value("replaygain_track_gain"), QString("-6 dB"));
    }

    // An ID3v2 tag added in front shifts everything behind it, so positions remembered from open
    // are wrong after the first write. A second edit on the same object shows that they were
    // refreshed.
    void laterBlocksReloadAfterId3v2Grows()
    {
        const QString path = dir.filePath("reload.mp3");
        QVERIFY(writeAll(path, readAll(mp3) + apeTag({{"Title", "Ape"}}) + id3v1("V1")));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        // One APE title, and from ID3v1 the title and the genre. The artist added next goes into a
        // new tag ahead of them, so the APE title moves from index 0 to 1.
        QCOMPARE(f.count(), 3);
        QCOMPARE(f.addItem(textItem(1, L"A long artist name to move everything", 1)), 0);
        QCOMPARE(f.write(), 0);
        QCOMPARE(f.count(), 4);
        QCOMPARE(textOf(f.getItem(1).data), QString("Ape"));
        // Changing the APE tag after the move still finds it at its new place.
        QCOMPARE(f.setItem(1, textItem(0, L"Ape again")), 0);
        QCOMPARE(f.write(), 0);
        f.close();
        const QByteArray after = readAll(path);
        QVERIFY(after.endsWith(id3v1("V1")));
        // One tag holds the marker twice, in header and footer. More than two would mean that the
        // second write left the old tag behind.
        QCOMPARE(after.count("APETAGEX"), 2);
        AudioTagFile g;
        QCOMPARE(g.open(wide(path).c_str()), 0);
        QCOMPARE(textOf(g.getItem(1).data), QString("Ape again"));
    }

    // With nothing but known fields in the tags, clearing leaves no empty shells: the result must
    // equal the bare audio exactly.
    void clearRemovesEveryTag()
    {
        const QByteArray audio = readAll(mp3);
        const QString path = dir.filePath("clear.mp3");
        QVERIFY(writeAll(
            path, id3v23(frame23("TIT2", QByteArray("\0T", 2))) + audio + apeTag({{"Title", "A"}}) + id3v1("V1")));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.clear(), 0);
        QCOMPARE(f.write(), 0);
        f.close();
        QCOMPARE(readAll(path), audio);
    }

    void failedWriteIsReportedAndHarmless()
    {
        const QString path = dir.filePath("fail.mp3");
        QByteArray big = readAll(mp3);
        // The file must be well above the limit set below, so a complete copy of it cannot be
        // written: at least 200000 bytes against 100000 allowed.
        while (big.size() < 200000)
            big += readAll(mp3);
        QVERIFY(writeAll(path, big));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        f.addItem(textItem(0, L"Will not fit"));
        // Crossing the file size limit raises this signal, whose default action ends the process.
        // Ignored, it lets the write call fail with an error the library can report.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit old;
        getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit limit = old;
        limit.rlim_cur = 100000;
        setrlimit(RLIMIT_FSIZE, &limit);
        const int r = f.write();
        // The limit is lifted before any check, because a failing QCOMPARE returns at once and the
        // following tests would run under it.
        setrlimit(RLIMIT_FSIZE, &old);
        QCOMPARE(r, -1);
        f.close();
        QCOMPARE(readAll(path), big);
        QCOMPARE(QDir(dir.path()).entryList({".*tagtmp*"}, QDir::Files | QDir::Hidden).size(), 0);
    }

    void truncatedFilesAreSafe_data()
    {
        QTest::addColumn<QString>("name");
        // A positive value is the percentage of the file to keep; -1 selects a length one byte
        // below the format's first structure.
        QTest::addColumn<int>("cut");
        for (const QString& ext : QStringList{"mp3", "wav", "aac", "flac", "ogg", "m4a", "wma"}) {
            QTest::addRow("%s 25%%", qPrintable(ext)) << ext << 25;
            QTest::addRow("%s 50%%", qPrintable(ext)) << ext << 50;
            QTest::addRow("%s header-1", qPrintable(ext)) << ext << -1;
        }
    }

    // Nothing is said about whether a cut file opens. What counts is that reading its items does
    // not crash, that opening leaves the bytes alone, and that a failed write does too.
    void truncatedFilesAreSafe()
    {
        QFETCH(QString, name);
        QFETCH(int, cut);
        // A fully tagged file, then cut.
        const QString full = copyOf(sources.value(name), "full." + name);
        {
            AudioTagFile f;
            QCOMPARE(f.open(wide(full).c_str()), 0);
            f.addItem(textItem(0, L"Title"));
            f.addItem(textItem(1, L"Artist"));
            // These formats can carry three tags at once, so an APE and an ID3v1 tag are added to
            // put structures at the end of the file as well.
            if (name == "mp3" || name == "aac") {
                f.addItem(textItem(2, L"Album", 6));
                f.addItem(textItem(3, L"Rock", 0));
            }
            QCOMPARE(f.write(), 0);
        }
        const QByteArray bytes = readAll(full);
        // One byte short of the first structure each reader must see whole.
        const QMap<QString, int> headers{{"mp3", 10}, {"aac", 10}, {"wav", 12}, {"flac", 42},
                                         {"ogg", 27}, {"m4a", 8},  {"wma", 30}};
        // With -1 a wav keeps 12 - 1 = 11 bytes; with 25 a file keeps a quarter of its size,
        // rounded down.
        const int length = cut > 0 ? bytes.size() * cut / 100 : headers.value(name) - 1;
        const QByteArray cutBytes = bytes.left(length);
        const QString path = dir.filePath("cut." + name);
        QVERIFY(writeAll(path, cutBytes));
        AudioTagFile f;
        if (f.open(wide(path).c_str()) == 0) {
            for (int i = 0; i < f.count(); ++i)
                f.getItem(i);
            f.close();
        }
        QCOMPARE(readAll(path), cutBytes);
        // A write on the cut file either succeeds or leaves it as it was.
        if (f.open(wide(path).c_str()) == 0) {
            f.addItem(textItem(0, L"New"));
            if (f.write() != 0)
                QCOMPARE(readAll(path), cutBytes);
            f.close();
        }
    }

    // A file of the kind with two comments (one described), two pictures
    // (a front one described "front" and a back one), two artists and
    // private data, made by the usual tools or laid out here.
    QString richFile(const QString& kind)
    {
        // An empty string is returned when a tool is missing or fails, and callers check for it
        // before going on.
        const QString path = dir.filePath("rich." + kind);
        QFile::remove(path);
        // The two pictures have different sizes, so tests can tell front from back by content
        // alone.
        const QByteArray front = pngBytes(40), back = pngBytes(70);
        const QStringList tone{"-f", "lavfi",   "-i",       "sine=frequency=500:duration=0.5", "-map_metadata",
                               "-1", "-fflags", "+bitexact"};
        if (kind == "mp3" || kind == "aac") {
            const QString raw = dir.filePath("raw." + kind);
            QFile::remove(raw);
            const QStringList codec = kind == "mp3"
                ? QStringList{"-c:a", "libmp3lame", "-write_xing", "0", "-id3v2_version", "0", "-write_id3v1", "0"}
                : QStringList{"-c:a", "aac", "-f", "adts"};
            if (!runFfmpeg(tone + codec + QStringList{raw}))
                return QString();
            // Body lengths are given by hand because of the zero bytes: the front picture's head
            // is 1 + 9 + 1 + 1 + 5 + 1 = 18. Its text is split after \x03 because the "f" of
            // "front" would otherwise be read as another hex digit.
            const QByteArray frames = frame23("TIT2", QByteArray("\0Old title", 10)) +
                frame23("TPE1", QByteArray("\0One", 4)) + frame23("TPE1", QByteArray("\0Two", 4)) +
                frame23("COMM", QByteArray("\0eng\0visible", 12)) +
                frame23("COMM", QByteArray("\0engiTunNORM\0 0000A2B 0000B3C", 29)) +
                frame23("APIC",
                        QByteArray("\0image/png\0\x03"
                                   "front\0",
                                   18) +
                            front) +
                frame23("APIC", QByteArray("\0image/png\0\x04\0", 13) + back) +
                frame23("PRIV", QByteArray("owner@example\0\x01\x02\x03", 17)) +
                frame23("TXXX", QByteArray("\0MusicBrainz Album Id\0abc", 25));
            return writeAll(path, id3v23(frames) + readAll(raw)) ? path : QString();
        }
        if (kind == "flac") {
            writeAll(dir.filePath("front.png"), front);
            writeAll(dir.filePath("back.png"), back);
            if (!runFfmpeg(tone + QStringList{"-c:a", "flac", path}))
                return QString();
            // A picture argument lists type, MIME type, description, dimensions and file,
            // separated by bars. Existing tags are removed first so that only the values named
            // here are compared later.
            return TestMedia::run("metaflac",
                                  {"--remove-all-tags", "--set-tag=TITLE=Old title",
                                   "--set-tag=COMMENT=", "--set-tag=ARTIST=One", "--set-tag=ARTIST=Two",
                                   "--set-tag=COMMENT=visible", "--set-tag=DESCRIPTION=second comment",
                                   "--set-tag=REPLAYGAIN_TRACK_GAIN=-3.1 dB", "--set-tag=MUSICBRAINZ_ALBUMID=abc",
                                   "--import-picture-from=3|image/png|front|300x200x32|" + dir.filePath("front.png"),
                                   "--import-picture-from=4|image/png||300x200x32|" + dir.filePath("back.png"), path})
                ? path
                : QString();
        }
        if (kind == "ogg") {
            if (!runFfmpeg(tone + QStringList{"-c:a", "libvorbis", path}))
                return QString();
            // Ogg has no picture block of its own, so the record is stored as base64 in an
            // ordinary comment, next to repeated names such as ARTIST.
            const QStringList entries{"TITLE=Old title",
                                      "COMMENT=",
                                      "ARTIST=One",
                                      "ARTIST=Two",
                                      "COMMENT=visible",
                                      "DESCRIPTION=second comment",
                                      "REPLAYGAIN_TRACK_GAIN=-3.1 dB",
                                      "MUSICBRAINZ_ALBUMID=abc",
                                      "METADATA_BLOCK_PICTURE=" + pictureRecord(3, "front", front).toBase64(),
                                      "METADATA_BLOCK_PICTURE=" + pictureRecord(4, "", back).toBase64()};
            QStringList args{"-w"};
            for (const QString& e : entries)
                args << "-t" << e;
            return TestMedia::run("vorbiscomment", args << path) ? path : QString();
        }
        if (kind == "m4a") {
            // The movie box comes last, so a new user data box moves no media.
            if (!runFfmpeg(tone + QStringList{"-c:a", "aac", path}))
                return QString();
            QByteArray bytes = readAll(path);
            const int moov = bytes.lastIndexOf("moov") - 4;
            // The movie box must reach exactly to the end of the file. Growing it then leaves the
            // media data, and the offsets that point to it, where they are. The sign is tested
            // first so that no read starts before the array.
            if (moov < 0 || int(readBe32(bytes, moov)) != bytes.size() - moov)
                return QString();
            // Several values of one field, here the artists and the covers, are several data boxes
            // inside a single entry, not several entries.
            const QByteArray ilst = atom("\xA9nam", dataAtom(1, "Old title")) +
                atom("\xA9"
                     "ART",
                     dataAtom(1, "One") + dataAtom(1, "Two")) +
                atom("\xA9"
                     "cmt",
                     dataAtom(1, "visible")) +
                freeformAtom("iTunNORM", " 0000A2B 0000B3C") + atom("covr", dataAtom(14, front) + dataAtom(14, back)) +
                freeformAtom("MusicBrainz Album Id", "abc");
            const QByteArray meta = atom(
                "meta", be32(0) + atom("hdlr", QByteArray(8, 0) + "mdirappl" + QByteArray(9, 0)) + atom("ilst", ilst));
            QByteArray movie = bytes.mid(moov + 8);
            const int udta = movie.indexOf("udta") - 4;
            // An existing user data box is taken out so the new one is the only one. atom() then
            // recomputes the size of the movie box around the changed content.
            if (udta >= 0)
                movie.remove(udta, int(readBe32(movie, udta)));
            movie += atom("udta", meta);
            return writeAll(path, bytes.left(moov) + atom("moov", movie)) ? path : QString();
        }
        return QString();
    }

    void titleOnlyWriteKeepsEveryOtherItem_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* k : {"mp3", "aac", "flac", "ogg", "m4a"})
            QTest::newRow(k) << QString(k);
    }

    // Changes the title alone and compares all other parts of the tag as raw bytes, so a value
    // that was rewritten in a different form counts as a loss too.
    void titleOnlyWriteKeepsEveryOtherItem()
    {
        QFETCH(QString, kind);
        const QString path = richFile(kind);
        QVERIFY(!path.isEmpty());
        const QByteArray md5 = audioMd5(path);
        QVERIFY(!md5.isEmpty());
        const QByteArray before = readAll(path);
        const QList<QByteArray> parts = untitledParts(kind, before);
        // Guards against a parser that found little or nothing, when the later comparison would
        // pass for no reason. The m4a file sets the bound with its five entries besides the title.
        QVERIFY(parts.size() >= 5);

        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        int artists = 0, covers = 0, comments = 0;
        for (int i = 0; i < f.count(); ++i) {
            const int field = f.getItem(i).fieldId;
            // The comparison adds 0 or 1.
            artists += field == TagField::Artist;
            covers += field == TagField::Cover;
            comments += field == TagField::Comment;
        }
        QCOMPARE(artists, 2);
        QCOMPARE(covers, 2);
        QVERIFY(comments >= 1);
        QCOMPARE(f.replaceField(TagField::Title, textItem(TagField::Title, L"New title")), 0);
        QCOMPARE(f.write(), 0);
        f.close();

        const QByteArray after = readAll(path);
        QCOMPARE(untitledParts(kind, after), parts);
        // In the ID3 formats the new title is stored as UTF-16 with the low byte first: 9
        // characters make 18 bytes, and the search text leaves out the final zero. The other
        // formats store it as UTF-8.
        QVERIFY(after.contains(kind == "mp3" || kind == "aac" ? QByteArray("N\0e\0w\0 \0t\0i\0t\0l\0e", 17)
                                                              : QByteArray("New title")));
        QCOMPARE(audioMd5(path), md5);
        QCOMPARE(probeTags(path).value("title"), QString("New title"));
    }

    // A changed field: the comment without description takes the value,
    // the described one stays; a new picture keeps the old one's attributes.
    void changedFieldKeepsTheOtherItems()
    {
        const QString path = richFile("mp3");
        QVERIFY(!path.isEmpty());
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.replaceField(TagField::Comment, textItem(TagField::Comment, L"changed")), 0);
        const QByteArray png = pngBytes(90);
        // Only the first picture in index order is replaced. That is the front one, as the frames
        // checked below show.
        for (int i = 0; i < f.count(); ++i) {
            if (f.getItem(i).fieldId == TagField::Cover) {
                QCOMPARE(f.setItem(i, TagItem{-1, TagField::Cover, 1, png.size(), png.constData()}), 0);
                break;
            }
        }
        QCOMPARE(f.write(), 0);
        f.close();
        const QList<QByteArray> frames = id3Frames(readAll(path));
        QVERIFY(frames.contains(frame23("COMM", QByteArray("\0engiTunNORM\0 0000A2B 0000B3C", 29))));
        QVERIFY(frames.contains(frame23("APIC", QByteArray("\0image/png\0\x04\0", 13) + pngBytes(70))));
        QVERIFY(!frames.contains(frame23("COMM", QByteArray("\0eng\0visible", 12))));
        // Encoding byte 1 means UTF-16. The language is kept from the old frame, the empty
        // description is a byte order mark and two zero bytes, and the text follows with a mark of
        // its own: 1 + 3 + 2 + 2 + 2 + 14 = 24 bytes.
        const QByteArray newComment = QByteArray("\x01"
                                                 "eng\xFF\xFE\0\0\xFF\xFE"
                                                 "c\0h\0a\0n\0g\0e\0d\0",
                                                 24);
        QVERIFY(frames.contains(frame23("COMM", newComment)));
        // The MIME type stays in single bytes whatever the encoding; only the description turns
        // into UTF-16. The picture type 3 and the word "front" come from the replaced frame, as
        // the new item carried neither.
        const QByteArray newPicture = QByteArray("\x01image/png\0\x03\xFF\xFE"
                                                 "f\0r\0o\0n\0t\0\0\0",
                                                 26) +
            png;
        QVERIFY(frames.contains(frame23("APIC", newPicture)));

        // Clearing a field removes all its items.
        QCOMPARE(f.open(wide(path).c_str()), 0);
        // Unlike replaceField above, removal also takes the comment that has a description.
        QCOMPARE(f.removeField(TagField::Comment), 0);
        QCOMPARE(f.write(), 0);
        f.close();
        QVERIFY(!readAll(path).contains("COMM"));
    }

    // A tag that is there but cannot be read stops the whole write: the
    // readable ID3v1 title is not changed on its own either.
    void unreadableTagStopsTheWholeWrite()
    {
        const QString path = dir.filePath("broken.mp3");
        // A frame that claims 1000 bytes but has one, while the tag's own size counts only what is
        // there: 14 bytes of title frame and 11 of this make 25. The frame thus runs past the end
        // of its tag.
        const QByteArray past = QByteArray("TPE1") + be32(1000) + QByteArray(2, 0) + "x";
        const QByteArray file = id3v23(frame23("TIT2", QByteArray("\0Old", 4)) + past) + readAll(mp3) + id3v1("Old");
        QVERIFY(writeAll(path, file));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        // Open and edit both succeed; the refusal comes at write. A caller must therefore check
        // the result of write and not rely on the earlier calls.
        QCOMPARE(f.replaceField(TagField::Title, textItem(TagField::Title, L"New")), 0);
        QCOMPARE(f.write(), -1);
        f.close();
        QCOMPARE(readAll(path), file);
    }

    // A new picture in place of the front one keeps its type and
    // description; the back one stays as it was.
    void changedPictureKeepsItsAttributes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("flac") << "flac";
        QTest::newRow("ogg") << "ogg";
    }

    void changedPictureKeepsItsAttributes()
    {
        QFETCH(QString, kind);
        const QString path = richFile(kind);
        QVERIFY(!path.isEmpty());
        const QByteArray png = pngBytes(90);
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        for (int i = 0; i < f.count(); ++i) {
            const TagItem item = f.getItem(i);
            // The front picture is found by its bytes and not by position, so the test does not
            // depend on the order in which pictures are listed.
            if (item.fieldId == TagField::Cover &&
                QByteArray(static_cast<const char*>(item.data), item.size) == pngBytes(40)) {
                QCOMPARE(f.setItem(i, TagItem{-1, TagField::Cover, 1, png.size(), png.constData()}), 0);
                break;
            }
        }
        QCOMPARE(f.write(), 0);
        f.close();
        QList<QByteArray> records;
        // Brings both formats to the same raw record: a FLAC block loses its "6:" name, an Ogg
        // entry its first 29 characters, which are "entry:" (6), the field name (22) and the
        // equals sign (1), before decoding.
        for (const QByteArray& part : kind == "flac" ? flacParts(readAll(path)) : oggParts(readAll(path))) {
            if (part.startsWith("6:"))
                records << part.mid(2);
            else if (part.startsWith("entry:METADATA_BLOCK_PICTURE="))
                records << QByteArray::fromBase64(part.mid(29));
        }
        // Exactly two records show that the new picture took the old one's place and was not added
        // beside it.
        QCOMPARE(records.size(), 2);
        QVERIFY(records.contains(pictureRecord(4, "", pngBytes(70))));
        QVERIFY(records.contains(pictureRecord(3, "front", png)));
    }

    // Files whose title edits lost values (and said they had succeeded),
    // made here; the name says what each holds.
    QString lossFixture(const QString& name)
    {
        // As with richFile, an empty result means the fixture could not be built.
        const QString path = dir.filePath("loss-" + name);
        QFile::remove(path);
        const QStringList tone{"-f", "lavfi", "-i", "sine=frequency=600:duration=0.5", "-fflags", "+bitexact"};
        if (name == "utf8-info.wav") {
            // FFmpeg writes RIFF INFO as UTF-8.
            return runFfmpeg(tone +
                             QStringList{"-metadata", "title=Old", "-metadata",
                                         QString::fromUtf8("artist=Björk Guðmundsdóttir"), "-metadata",
                                         QString::fromUtf8("album=日本語"), "-metadata", "comment=Note", "-c:a",
                                         "pcm_s16le", path})
                ? path
                : QString();
        }
        if (name == "three-tags.mp3" || name == "two-id3v2.mp3") {
            const QString raw = dir.filePath("loss-raw.mp3");
            QFile::remove(raw);
            if (!runFfmpeg(tone +
                           QStringList{"-c:a", "libmp3lame", "-write_xing", "0", "-id3v2_version", "0", "-write_id3v1",
                                       "0", raw}))
                return QString();
            const QByteArray audio = readAll(raw);
            const QByteArray first =
                id3v23(frame23("TIT2", QByteArray("\0Old", 4)) + frame23("TPE1", QByteArray("\0Artist", 7)) +
                       frame23("COMM", QByteArray("\0eng\0Note", 9)));
            if (name == "two-id3v2.mp3") {
                // A tag added in front of an older one, whose padding takes it
                // past where a search for the first frame would stop.
                const QByteArray second = id3v23(frame23("TIT2", QByteArray("\0Older", 6)) +
                                                 frame23("TALB", QByteArray("\0Old album", 10)) + QByteArray(4096, 0));
                // Both tags lie in front of the audio, one directly after the other.
                return writeAll(path, first + second + audio) ? path : QString();
            }
            // ID3v1 with a GBK artist and a Latin-1 comment another tool wrote.
            const QByteArray v1 = QByteArray("TAG") + QByteArray("Old").leftJustified(30, '\0') +
                QByteArray("\xC4\xE3\xBA\xC3").leftJustified(30, '\0') + QByteArray("Album").leftJustified(30, '\0') +
                "1999" + QByteArray("Caf\xE9").leftJustified(28, '\0') + QByteArray("\0\x07", 2) + char(17);
            // The order matters: ID3v2 at the start, then the audio, the APE tag, and ID3v1 in the
            // last 128 bytes.
            return writeAll(path, first + audio + apeTag({{"Title", "Old"}, {"Artist", "Artist"}}) + v1) ? path
                                                                                                         : QString();
        }
        if (name == "twenty-pictures.flac") {
            if (!runFfmpeg(tone + QStringList{"-metadata", "title=Old", "-c:a", "flac", path}))
                return QString();
            QStringList args;
            // Even numbers get type 3 and odd ones type 4, and descriptions and sizes all differ,
            // so a picture that is dropped or doubled changes the sorted list.
            for (int i = 0; i < 20; ++i) {
                const QString png = dir.filePath(QString("loss-%1.png").arg(i));
                writeAll(png, pngBytes(10 + i));
                args << QString("--import-picture-from=%1|image/png|picture %2|300x200x32|%3")
                            .arg(i % 2 ? 4 : 3)
                            .arg(i)
                            .arg(png);
            }
            if (!TestMedia::run("metaflac", args << path))
                return QString();
            // Twelve comment blocks more, each with a value of its own.
            QList<QPair<int, QByteArray>> blocks;
            // With the comment block the file already has, this makes 13. Separate artists and
            // identifiers show for each block whether it survived.
            for (int i = 0; i < 12; ++i)
                blocks << qMakePair(4,
                                    vorbisBlock({"ARTIST=Artist " + QByteArray::number(i),
                                                 "MUSICBRAINZ_TRACKID=id" + QByteArray::number(i)}));
            return writeAll(path, withFlacBlocks(readAll(path), blocks)) ? path : QString();
        }
        return QString();
    }

    // A title edit keeps every other item of every tag and the audio; the
    // new title is in every tag, whole, or in ID3v1 as Latin-1.
    void titleEditLosesNothing_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("title");
        // The first two titles fit into Latin-1. The last two do not, and the emoji also needs two
        // UTF-16 units, so the ID3v1 replacement is tested with one and with two.
        const QStringList titles{QString::fromUtf8("Björk"), QString::fromUtf8("Café Übung"),
                                 QString::fromUtf8("New ✓ Title"), QString::fromUtf8("Emoji 🎵 Title")};
        for (const char* fixture : {"utf8-info.wav", "three-tags.mp3"}) {
            for (const QString& title : titles)
                QTest::addRow("%s %s", fixture, qPrintable(title)) << QString(fixture) << title;
        }
        QTest::newRow("flac with 20 pictures, 13 comment blocks")
            << "twenty-pictures.flac" << QString::fromUtf8("Björk");
        QTest::newRow("mp3 with two ID3v2 tags") << "two-id3v2.mp3" << QString("New");
    }

    void titleEditLosesNothing()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, title);
        const QString path = lossFixture(fixture);
        QVERIFY(!path.isEmpty());
        const QByteArray md5 = audioMd5(path);
        QVERIFY(!md5.isEmpty());
        bool opened = false;
        const QStringList before = everyItem(path, &opened);
        QVERIFY(opened);
        // Checks that the fixture reads as intended before the edit; otherwise values lost while
        // reading would be missing from both lists and go unnoticed.
        if (fixture == "utf8-info.wav") {
            QVERIFY(before.contains(QString::fromUtf8("2/1/0:Björk Guðmundsdóttir")));
            QVERIFY(before.contains(QString::fromUtf8("2/2/0:日本語")));
        } else if (fixture == "three-tags.mp3") {
            QVERIFY(before.contains(QString::fromUtf8("0/1/0:你好")));
            QVERIFY(before.contains(QString::fromUtf8("0/6/0:Café")));
        } else if (fixture == "twenty-pictures.flac") {
            QCOMPARE(before.filter(QRegularExpression("^7/9/1:")).size(), 20);
            QCOMPARE(before.filter(QRegularExpression("^7/1/0:Artist")).size(), 12);
        } else if (fixture == "two-id3v2.mp3") {
            QCOMPARE(firstText(path, TagField::Title), QString("Old"));
            // Only the first tag's title, artist and comment are listed. The older tag behind it
            // is not exposed, so its survival is checked in the bytes at the end.
            QCOMPARE(before.filter(QRegularExpression("^1/")).size(), 3);
        }

        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        // Held in a variable so that the pointer from c_str() stays valid through the call.
        const std::wstring text = wide(title);
        QCOMPARE(f.replaceField(TagField::Title, textItem(TagField::Title, text.c_str())), 0);
        QCOMPARE(f.write(), 0);
        f.close();

        // Every title item now holds the new title; ID3v1's is checked in its bytes.
        QStringList expected;
        // Derives the expected list from the old one: "1/0/0:Old" becomes "1/0/0:" with the new
        // title, and "1/1/0:Artist" is kept. The slash in front of "0/0" keeps a field such as 10
        // from matching.
        for (const QString& item : before) {
            if (item.startsWith("0/0/0:"))
                continue;
            const QString kindField = item.section(':', 0, 0);
            expected << (kindField.endsWith("/0/0") ? kindField + ":" + title : item);
        }
        std::sort(expected.begin(), expected.end());
        QStringList after = everyItem(path);
        // The ID3v1 title may be shortened or hold question marks, so here only its presence is
        // compared, and it is filtered out before the lists are.
        QCOMPARE(after.filter(QRegularExpression("^0/0/0:")).size(),
                 before.filter(QRegularExpression("^0/0/0:")).size());
        after = after.filter(QRegularExpression("^(?!0/0/0:)"));
        QCOMPARE(after, expected);
        const QByteArray bytes = readAll(path);
        if (fixture == "three-tags.mp3") {
            // In the last 128 bytes the title starts at 3 and the artist at 33.
            QCOMPARE(bytes.right(128).mid(3, 30), latin1Field(title, 30));
            // The fields not edited keep their bytes.
            QCOMPARE(bytes.right(128).mid(33, 30), QByteArray("\xC4\xE3\xBA\xC3").leftJustified(30, '\0'));
        }
        // The older tag must still be there whole, including its 4096 bytes of padding.
        if (fixture == "two-id3v2.mp3")
            QVERIFY(bytes.contains(id3v23(frame23("TIT2", QByteArray("\0Older", 6)) +
                                          frame23("TALB", QByteArray("\0Old album", 10)) + QByteArray(4096, 0))));
        QCOMPARE(audioMd5(path), md5);
        QCOMPARE(probeTags(path).value("title"), title);
    }

    // RIFF INFO is UTF-8: a text that has no UTF-8 form fails the write and
    // the file stays as it was.
    void unwritableValueLeavesTheFile()
    {
        const QString path = lossFixture("utf8-info.wav");
        QVERIFY(!path.isEmpty());
        const QByteArray before = readAll(path);
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        // Half of a surrogate pair standing alone. It is given as a number in an array because C++
        // does not allow such a code point as a universal character name in a string literal.
        const wchar_t lone[] = {L'A', wchar_t(0xD800), L'B', 0};
        QCOMPARE(f.replaceField(TagField::Title, textItem(TagField::Title, lone)), 0);
        // The edit is accepted and conversion fails only on writing, so that is where the error
        // has to surface.
        QCOMPARE(f.write(), -1);
        f.close();
        QCOMPARE(readAll(path), before);
    }

    // Tags whose parts do not add up are not written over: the write is
    // refused and not a byte changes.
    void unparsableTagRefusesTheWrite_data()
    {
        QTest::addColumn<QString>("kind");
        // Says which bytes follow the damaged ilst: a free box beside or inside the user data, or
        // nothing at all. "qt" instead leaves out the four version bytes of the meta box.
        QTest::addColumn<QString>("spare");
        QTest::newRow("flac comment block shorter than its entries") << "flac"
                                                                     << "";
        QTest::newRow("ogg comment packet shorter than its entries") << "ogg"
                                                                     << "";
        QTest::newRow("mp4 ilst longer than its meta, free box behind the user data") << "m4a"
                                                                                      << "moov";
        QTest::newRow("mp4 ilst longer than its meta, free box in the user data") << "m4a"
                                                                                  << "udta";
        QTest::newRow("mp4 ilst longer than its meta, at the end of the file") << "m4a"
                                                                               << "";
        QTest::newRow("mp4 ilst longer than its meta, meta without version") << "m4a"
                                                                             << "qt";
    }

    void unparsableTagRefusesTheWrite()
    {
        QFETCH(QString, kind);
        QFETCH(QString, spare);
        const QString path = dir.filePath("unparsable." + kind);
        QFile::remove(path);
        if (kind == "flac") {
            QVERIFY(
                runFfmpeg({"-f", "lavfi", "-i", "sine=duration=0.5", "-fflags", "+bitexact", "-c:a", "flac", path}));
            // 48 bytes of block: the vendor, the count and the start of an entry of 60.
            const QByteArray whole = vorbisBlock({"TITLE=" + QByteArray(54, 't'), "ARTIST=Someone"});
            // The vendor text and count take 16 bytes and the entry's length 4, so 28 of its 60
            // bytes remain. The block header is built from the cut size, which keeps the FLAC
            // structure valid while the comment inside it overruns.
            QVERIFY(writeAll(path, withFlacBlocks(readAll(path), {qMakePair(4, whole.left(48))})));
        } else if (kind == "ogg") {
            QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "sine=duration=0.5", "-metadata", "title=Old", "-metadata",
                               "artist=Someone", "-c:a", "libvorbis", path}));
            QByteArray bytes = readAll(path);
            // The first entry claims more bytes than the packet holds; the page stays valid.
            const int header = bytes.indexOf("\x03vorbis");
            // Searching backwards from the packet finds the start of the page that holds it.
            const int page = bytes.lastIndexOf("OggS", header);
            QVERIFY(header > 0 && page >= 0);
            const int vendor = int(readLe32(bytes, header + 7));
            // The first entry's length lies behind the marker (7), the vendor length (4), the
            // vendor text and the entry count (4), hence 15 + vendor.
            bytes.replace(header + 15 + vendor, 4, le32(0xFFFFu));
            // A page is 27 bytes, then one size byte for each segment, with the number of segments
            // at byte 26, then the segments themselves. The sizes are added up to get the whole
            // page.
            int length = 27 + (unsigned char)bytes[page + 26];
            for (int i = 0; i < (unsigned char)bytes[page + 26]; ++i)
                length += (unsigned char)bytes[page + 27 + i];
            // The checksum covers the changed bytes, so it is computed again; otherwise readers
            // would reject the page for that reason and the damaged comment would not be what is
            // tested.
            bytes.replace(page + 22, 4, le32(oggPageCrc(bytes.mid(page, length))));
            QVERIFY(writeAll(path, bytes));
        } else {
            QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "sine=duration=0.5", "-fflags", "+bitexact", "-c:a", "aac", path}));
            QByteArray bytes = readAll(path);
            const int moov = bytes.lastIndexOf("moov") - 4;
            QVERIFY(moov > 0 && int(readBe32(bytes, moov)) == bytes.size() - moov);
            QByteArray ilst =
                atom("ilst", atom("\xA9nam", dataAtom(1, "Old title")) + atom("cpil", dataAtom(21, "\x01")));
            // The ilst claims 8 bytes more than its meta holds.
            ilst.replace(0, 4, be32(uint32_t(ilst.size() + 8)));
            // The meta box may or may not start with four bytes of version and flags, so a reader
            // has to detect which form it has before it can find ilst.
            const QByteArray meta = atom("meta",
                                         (spare == "qt" ? QByteArray() : be32(0)) +
                                             atom("hdlr", QByteArray(8, 0) + "mdirappl" + QByteArray(9, 0)) + ilst);
            QByteArray movie = bytes.mid(moov + 8);
            const int udta = movie.indexOf("udta") - 4;
            if (udta >= 0)
                movie.remove(udta, int(readBe32(movie, udta)));
            const QByteArray free = atom("free", QByteArray(8, 0));
            // The 8 extra bytes claimed by ilst fall on the header of the free box when one
            // follows, which could pass for real content or for room to grow into. Without one
            // they lie past the end of the file.
            movie += spare == "udta" ? atom("udta", meta + free)
                                     : atom("udta", meta) + (spare == "moov" ? free : QByteArray());
            QVERIFY(writeAll(path, bytes.left(moov) + atom("moov", movie)));
        }
        const QByteArray before = readAll(path);
        const QByteArray md5 = audioMd5(path);
        // The damage must be limited to the tag: the audio has to decode still, or the refusal
        // could have another cause.
        QVERIFY(!md5.isEmpty());
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.replaceField(TagField::Title, textItem(TagField::Title, L"New")), 0);
        QCOMPARE(f.addItem(textItem(TagField::Artist, L"New artist")), 0);
        QCOMPARE(f.write(), -1);
        f.close();
        QCOMPARE(readAll(path), before);
    }

    // The comment a caller reads and edits is the one without description,
    // wherever the players' own comments stand.
    void plainCommentIsTheComment_data()
    {
        QTest::addColumn<QByteArray>("description");
        for (const char* d : {"iTunNORM", "iTunSMPB", "iTunPGAP"})
            QTest::newRow(d) << QByteArray(d);
    }

    void plainCommentIsTheComment()
    {
        QFETCH(QByteArray, description);
        const QString path = dir.filePath("comments.mp3");
        // The player's comment comes first in the tag and has another language than the plain one,
        // so neither position nor language can be what selects the right comment.
        const QByteArray players = frame23("COMM", QByteArray("\0eng", 4) + description + QByteArray("\0 0000A2B", 9));
        QVERIFY(writeAll(path,
                         id3v23(frame23("TIT2", QByteArray("\0Title", 6)) + players +
                                frame23("COMM", QByteArray("\0fre\0visible", 12))) +
                             readAll(mp3)));
        const QByteArray md5 = audioMd5(path);
        const QStringList before = everyItem(path);
        QCOMPARE(firstText(path, TagField::Comment), QString("visible"));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.replaceField(TagField::Comment, textItem(TagField::Comment, L"changed")), 0);
        QCOMPARE(f.write(), 0);
        f.close();
        QCOMPARE(firstText(path, TagField::Comment), QString("changed"));
        QStringList expected = before;
        // Only the plain comment's item may change. The list is sorted again because the new value
        // can belong at another place.
        expected.replaceInStrings("1/6/0:visible", "1/6/0:changed");
        std::sort(expected.begin(), expected.end());
        QCOMPARE(everyItem(path), expected);
        QVERIFY(id3Frames(readAll(path)).contains(players));
        QCOMPARE(audioMd5(path), md5);
    }

    // A file of no kind is refused from its first bytes; every kind's own
    // first bytes pass.
    void notAudioFromTheFirstBytes_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("audio");
        // Pseudo-random bytes from a fixed start value, so each run tests the same data. The top
        // byte is taken because the low bits of such a generator repeat after a short period.
        QByteArray noise(200000, 0);
        uint32_t x = 7;
        for (char& c : noise) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        QTest::newRow("text") << QByteArray(5000, 'a') << false;
        QTest::newRow("noise") << noise << false;
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n", 8) + noise.left(50000) << false;
        QTest::newRow("pdf") << QByteArray("%PDF-1.4\n") + QByteArray(3000, ' ') << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("flac behind zero bytes") << QByteArray("\0A\0\0", 4) + "fLaC" + noise.left(100) << true;
        // The header announces 100000 bytes but only 65536 are given, so the audio behind the tag
        // is out of sight and the tag alone has to be enough.
        QTest::newRow("id3 tag larger than the head") << id3v23(QByteArray(100000, 0)).left(65536) << true;
        for (const QString& kind : sources.keys())
            QTest::newRow(qPrintable(kind)) << readAll(sources.value(kind)).left(AudioTagFile::kHeadBytes) << true;
        // Two ADTS frames, the file ending inside the second: the third
        // header is looked for past the end, where a file reads nothing.
        const QByteArray adts = readAll(aac);
        auto frameLength = [&](int at) {
            // An ADTS frame length has 13 bits spread over three bytes: the low 2 bits of byte 3,
            // all of byte 4 and the top 3 of byte 5. With 0, 0x20 and 0x7F there, it is 256 + 3 =
            // 259, header included.
            return ((adts[at + 3] & 3) << 11) | ((unsigned char)adts[at + 4] << 3) | ((unsigned char)adts[at + 5] >> 5);
        };
        const int first = frameLength(0);
        QTest::newRow("adts cut in its second frame") << adts.left(first + frameLength(first) - 1) << true;
    }

    void notAudioFromTheFirstBytes()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, audio);
        QCOMPARE(AudioTagFile::mayHoldAudio(reinterpret_cast<const uint8_t*>(head.constData()), head.size()), audio);
        const QString path = dir.filePath("head.mp3");
        QVERIFY(writeAll(path, head));
        AudioTagFile f;
        // Only refusal is checked against open. A positive answer from the first bytes means the
        // file may be audio, not that it will open.
        if (!audio)
            QCOMPARE(f.open(wide(path).c_str()), -1);
    }
};

// Runs without a display but still creates the application object, which applicationDirPath needs
// to find the helper. The moc output is included below because a class with Q_OBJECT is defined in
// this source file.
QTEST_GUILESS_MAIN(TestAudioTagFile)
#include "test_AudioTagFile.moc"
