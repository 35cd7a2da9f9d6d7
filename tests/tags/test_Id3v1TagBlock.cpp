/*
 * Checks the 128-byte ID3v1 trailer at the end of a stream, using in-memory streams of generated
 * MPEG frames. Parsing tests build a trailer by hand and look up the resulting items by field
 * number. Writing tests fill the item list, call write() and compare the raw bytes, which must
 * show the audio untouched and the trailer appended, replaced or removed. Some then open a second
 * block on the same stream to confirm that the result reads back.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/Id3v1TagBlock.h"
#include "tags/TagItemList.h"

#include <QtTest>

namespace {

// Builds exactly 128 bytes: 3 + 30 + 30 + 30 + 4 + 30 + 1. Title and comment are zero-padded, and
// cut if longer than 30, so the offsets hold for any argument.
QByteArray trailer(const QByteArray& title, const QByteArray& comment30, unsigned char genre)
{
    QByteArray t("TAG");
    t += title.leftJustified(30, '\0', true);
    t += QByteArray("Artist").leftJustified(30, '\0');
    t += QByteArray(30, '\0');
    t += QByteArray("2021");
    t += comment30.leftJustified(30, '\0', true);
    t += char(genre);
    return t;
}

// Returns the first item with this field. A missing item gives a null string, which compares equal
// to "", so tests expecting "" also pass when there is no item.
QString fieldText(TagItemList* list, int field)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->getItem(i).fieldId == field)
            return textOf(list->getItem(i).data);
    }
    return QString();
}

} // namespace

class TestId3v1TagBlock : public QObject
{
    Q_OBJECT
private slots:
    void parseVersions_data()
    {
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("expectedComment");
        QTest::addColumn<QString>("track");
        // A zero at comment byte 28 marks v1.1 and makes byte 29 the track. In the next row that
        // byte is "X", so all 30 bytes are comment and the inner spaces stay. Trailing spaces are
        // trimmed.
        QTest::newRow("v1.1") << QByteArray("note").leftJustified(28, ' ') + QByteArray("\0\x05", 2) << "note"
                              << "5";
        QTest::newRow("v1.0") << QByteArray("note").leftJustified(28, ' ') + QByteArray("X\x05", 2)
                              << QString("note").leftJustified(28, ' ') + "X\x05"
                              << "";
        QTest::newRow("padded") << QByteArray("hi").leftJustified(30, ' ') << "hi"
                                << "";
    }

    void parseVersions()
    {
        QFETCH(QByteArray, comment);
        QFETCH(QString, expectedComment);
        QFETCH(QString, track);
        GrowingStream s(mpegFrames(2) + trailer("Song", comment, 17));
        // Starts at 1 so that the check for 0 proves the constructor set it.
        int error = 1;
        Id3v1TagBlock block(&s, &error);
        QCOMPARE(error, 0);
        QCOMPARE(fieldText(block.items(), 0), QString("Song"));
        QCOMPARE(fieldText(block.items(), 1), QString("Artist"));
        QCOMPARE(fieldText(block.items(), 4), QString("2021"));
        QCOMPARE(fieldText(block.items(), 6), expectedComment);
        QCOMPARE(fieldText(block.items(), 5), track);
        QCOMPARE(fieldText(block.items(), 3), QString("Rock"));
    }

    void unknownGenreAndNoTag()
    {
        // Genre 255 has no name, so no genre item may appear.
        GrowingStream s(mpegFrames(1) + trailer("A", "", 255));
        int error = 1;
        Id3v1TagBlock block(&s, &error);
        QCOMPARE(fieldText(block.items(), 3), QString());
        GrowingStream empty(QByteArray(50, 'x'));
        Id3v1TagBlock none(&empty, &error);
        QCOMPARE(error, 0);
        QCOMPARE(none.items()->count(), 0);
        // With no trailer and no items there is nothing to do: write() returns 1 instead of 0 and
        // leaves the stream alone.
        QCOMPARE(none.write(), 1);
        QCOMPARE(empty.bytes, QByteArray(50, 'x'));
    }

    void writeGenreOnUntaggedFile()
    {
        const QByteArray audio = mpegFrames(2);
        GrowingStream s(audio);
        int error = 0;
        Id3v1TagBlock block(&s, &error);
        block.items()->addText(0, 3, TagTextEncoding::Utf32, L"Rock");
        QCOMPARE(block.write(), 0);
        QCOMPARE(s.bytes.size(), audio.size() + 128);
        QCOMPARE(s.bytes.left(audio.size()), audio);
        QByteArray expected("TAG");
        // Fields without an item are filled with zeros: 3 + 124 + 1 = 128 bytes, the last being 17
        // for "Rock".
        expected += QByteArray(124, 0);
        expected += char(17);
        QCOMPARE(s.bytes.mid(audio.size()), expected);

        // Clearing removes exactly the trailer.
        block.items()->clear();
        // The same block object must find the trailer it has just appended. It returns 0 here
        // because there was something to remove.
        QCOMPARE(block.write(), 0);
        QCOMPARE(s.bytes, audio);
    }

    void writeFieldWidths()
    {
        GrowingStream s(mpegFrames(1));
        int error = 0;
        Id3v1TagBlock block(&s, &error);
        // Forty digits, of which the 30-byte field keeps the first thirty.
        block.items()->addText(0, 0, TagTextEncoding::Utf32, L"0123456789012345678901234567890123456789");
        // Written as Latin-1: a character it cannot hold takes one byte as "?".
        std::wstring cjk = std::wstring(29, L'a') + L"你";
        block.items()->addText(0, 1, TagTextEncoding::Utf32, cjk.c_str());
        // A name outside the genre list is stored as 12, checked below at byte 127.
        block.items()->addText(0, 3, TagTextEncoding::Utf32, L"Not a genre");
        block.items()->addText(0, 7, TagTextEncoding::Utf32, L"(c) me");
        block.items()->addText(0, 0, TagTextEncoding::Utf32, L"second title");
        QCOMPARE(block.write(), 0);
        const QByteArray tag = s.bytes.right(128);
        QCOMPARE(tag.mid(3, 30), QByteArray("012345678901234567890123456789"));
        QCOMPARE(tag.mid(33, 30), QByteArray(29, 'a') + "?");
        QCOMPARE(int((unsigned char)tag[127]), 12);
        // Copyright and the second title cannot be stored: the list matches the file.
        QCOMPARE(block.items()->count(), 3);
    }

    void commentAndTrackOrder_data()
    {
        QTest::addColumn<bool>("trackFirst");
        QTest::newRow("comment then track") << false;
        QTest::newRow("track then comment") << true;
    }

    void commentAndTrackOrder()
    {
        QFETCH(bool, trackFirst);
        GrowingStream s(mpegFrames(1));
        int error = 0;
        Id3v1TagBlock block(&s, &error);
        const std::wstring comment(30, L'c');
        // The result must not depend on list order: a comment handled after the track could
        // otherwise overwrite the two bytes the track needs.
        if (trackFirst)
            block.items()->addText(0, 5, TagTextEncoding::Utf32, L"9");
        block.items()->addText(0, 6, TagTextEncoding::Utf32, comment.c_str());
        if (!trackFirst)
            block.items()->addText(0, 5, TagTextEncoding::Utf32, L"9");
        QCOMPARE(block.write(), 0);
        const QByteArray tag = s.bytes.right(128);
        // The comment starts at 3 + 30 + 30 + 30 + 4 = 97. With a track it keeps 28 of its 30
        // characters; byte 125 is the zero marker and 126 the track number.
        QCOMPARE(tag.mid(97, 28), QByteArray(28, 'c'));
        QCOMPARE(int(tag[125]), 0);
        QCOMPARE(int(tag[126]), 9);

        Id3v1TagBlock again(&s, &error);
        QCOMPARE(fieldText(again.items(), 5), QString("9"));
        QCOMPARE(fieldText(again.items(), 6), QString(28, 'c'));
    }

    void rewriteInPlace()
    {
        const QByteArray audio = mpegFrames(2);
        GrowingStream s(audio + trailer("Old", "", 1));
        int error = 0;
        Id3v1TagBlock block(&s, &error);
        block.items()->clear();
        block.items()->addText(0, 0, TagTextEncoding::Utf32, L"New");
        // The track has a single byte, where 300 would wrap to 44.
        block.items()->addText(0, 5, TagTextEncoding::Utf32, L"300");
        QCOMPARE(block.write(), 0);
        // The size shows that the old trailer was replaced and no second one added behind it.
        QCOMPARE(s.bytes.size(), audio.size() + 128);
        QCOMPARE(s.bytes.left(audio.size()), audio);
        Id3v1TagBlock again(&s, &error);
        QCOMPARE(fieldText(again.items(), 0), QString("New"));
        // A track above 255 is not written.
        QCOMPARE(fieldText(again.items(), 5), QString());
    }
};

QTEST_GUILESS_MAIN(TestId3v1TagBlock)
#include "test_Id3v1TagBlock.moc"
