/*
 * Checks the list that holds tag values and the static helpers around it: text conversion, genre
 * names, number parsing and the language code of the locale. Most tests are table-driven, with a
 * _data function supplying the rows that its partner runs through one at a time. Text is kept as
 * wide characters, and the expected sizes take four bytes for each. Buffers returned by
 * convertText, decodeText and expandGenreText belong to the caller, who frees them with delete[].
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/TagItemList.h"

#include <QtTest>

#include <cwchar>

class TestTagItemList : public QObject
{
    Q_OBJECT
private slots:
    void addTextEncodings_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("auto utf8") << int(TagTextEncoding::Auto) << QByteArray("Caf\xC3\xA9")
                                   << QString::fromUtf8("Café");
        // 0xE9 opens a three-byte sequence in UTF-8 and a two-byte one in GBK. Neither is
        // completed, so the text is refused.
        QTest::newRow("auto cut short fails in GBK")
            << int(TagTextEncoding::Auto) << QByteArray("Caf\xE9") << QString();
        // Auto does not take four-byte UTF-8 sequences as UTF-8. The bytes are read as the two GBK
        // pairs F0 9F and 8E B5.
        QTest::newRow("auto four-byte is eight-bit")
            << int(TagTextEncoding::Auto) << QByteArray("\xF0\x9F\x8E\xB5") << QString::fromUtf8("馃幍");
        QTest::newRow("eight-bit copyright sign")
            << int(TagTextEncoding::EightBit) << QByteArray("\xA9 2021") << QString::fromUtf8("© 2021");
        QTest::newRow("eight-bit gbk") << int(TagTextEncoding::EightBit) << QByteArray("\xC4\xE3\xBA\xC3")
                                       << QString::fromUtf8("你好");
        QTest::newRow("ascii") << int(TagTextEncoding::EightBit) << QByteArray("Rock") << QString("Rock");
        QTest::newRow("utf16le") << int(TagTextEncoding::Utf16Le) << QByteArray("H\0i\0\0\0", 6) << QString("Hi");
        // D83C and DFB5 combine to 0x10000 + (0x3C << 10) + 0x3B5 = 0x1F3B5, a single wide
        // character.
        QTest::newRow("utf16be pair") << int(TagTextEncoding::Utf16Be) << QByteArray("\xD8\x3C\xDF\xB5\0\0", 6)
                                      << QString::fromUtf8("\xF0\x9F\x8E\xB5");
        // A high surrogate without its partner becomes U+FFFD, and the letter after it must not be
        // swallowed. The literal is split because that letter is also a hex digit.
        QTest::newRow("lone surrogate") << int(TagTextEncoding::Utf16Le)
                                        << QByteArray("\x3C\xD8"
                                                      "a\0\0\0",
                                                      6)
                                        << QString::fromUtf8("\xEF\xBF\xBD"
                                                             "a");
        // Each UTF-16 unit takes four bytes here, with its big-endian value in the first two.
        QTest::newRow("utf16 in 32") << int(TagTextEncoding::Utf16BeIn32) << QByteArray("\0\xE9\0\0\0\0\0\0", 8)
                                     << QString::fromUtf8("é");
        QTest::newRow("empty") << int(TagTextEncoding::Utf8) << QByteArray("") << QString();
    }

    void addTextEncodings()
    {
        QFETCH(int, encoding);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        TagItemList list(20);
        // Four zero bytes end the text in every encoding, including those with four-byte units.
        QByteArray padded = bytes + QByteArray(4, 0);
        const int r = list.addText(1, 0, encoding, padded.constData());
        // An empty expectation stands for a refusal, which returns -1 and adds nothing.
        if (expected.isEmpty()) {
            QCOMPARE(r, -1);
            QCOMPARE(list.count(), 0);
            return;
        }
        QCOMPARE(r, 0);
        QCOMPARE(textOf(list.getItem(0).data), expected);
        // The size is in bytes and leaves out the terminator: "Café" gives 16.
        QCOMPARE(list.getItem(0).size, int(expected.toStdWString().size() * 4));
    }

    void convertTextBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("bytes");
        // The expected bytes in these rows include the terminator, which is as wide as one unit of
        // the encoding: 2 bytes for UTF-16, 4 for the padded form, 1 for GBK and UTF-8.
        QTest::newRow("utf16be") << QString::fromUtf8("é") << int(TagTextEncoding::Utf16Be)
                                 << QByteArray("\0\xE9\0\0", 4);
        QTest::newRow("in32") << QString::fromUtf8("é") << int(TagTextEncoding::Utf16BeIn32)
                              << QByteArray("\0\xE9\0\0\0\0\0\0", 8);
        QTest::newRow("utf16le pair") << QString::fromUtf8("\xF0\x9F\x8E\xB5") << int(TagTextEncoding::Utf16Le)
                                      << QByteArray("\x3C\xD8\xB5\xDF\0\0", 6);
        QTest::newRow("gbk") << QString::fromUtf8("你好") << int(TagTextEncoding::EightBit)
                             << QByteArray("\xC4\xE3\xBA\xC3\0", 5);
        QTest::newRow("utf8") << QString::fromUtf8("Café") << int(TagTextEncoding::Utf8)
                              << QByteArray("Caf\xC3\xA9\0", 6);
    }

    void convertTextBytes()
    {
        QFETCH(QString, text);
        QFETCH(int, encoding);
        QFETCH(QByteArray, bytes);
        const std::wstring w = text.toStdWString();
        char* out = TagItemList::convertText(w.c_str(), encoding);
        QVERIFY(out);
        QCOMPARE(QByteArray(out, bytes.size()), bytes);
        delete[] out;
        // The string form holds the same bytes without the terminator.
        const int unit = encoding == TagTextEncoding::Utf16BeIn32                          ? 4
            : encoding == TagTextEncoding::Utf16Le || encoding == TagTextEncoding::Utf16Be ? 2
                                                                                           : 1;
        // The old content shows that the string is replaced and not appended to.
        std::string converted = "stale";
        QVERIFY(TagItemList::convertText(w.c_str(), encoding, converted));
        // Cutting one unit off the row's bytes removes exactly the terminator.
        QCOMPARE(QByteArray::fromStdString(converted), bytes.left(bytes.size() - unit));
    }

    void convertTextRefusals()
    {
        QVERIFY(!TagItemList::convertText(nullptr, TagTextEncoding::Utf8));
        // Auto is a way to guess the encoding of input, so it cannot be a target.
        QVERIFY(!TagItemList::convertText(L"x", TagTextEncoding::Auto));
        QVERIFY(!TagItemList::convertText(L"x", 7));
        // GBK has no Cyrillic-supplement letter Ԁ.
        QVERIFY(!TagItemList::convertText(L"\x0500", TagTextEncoding::EightBit));
        std::string out = "kept";
        QVERIFY(!TagItemList::convertText(L"\x0500", TagTextEncoding::EightBit, out));
        QVERIFY(!TagItemList::convertText(nullptr, TagTextEncoding::Utf8, out));
        // A failed conversion leaves the caller's string as it was.
        QCOMPARE(out, std::string("kept"));
    }

    // An empty text converts to an empty, terminated buffer in every
    // encoding (an ID3v2 frame with an empty description writes one).
    void emptyTextConverts_data()
    {
        QTest::addColumn<int>("encoding");
        // Auto is left out because convertText refuses it.
        for (int e : {TagTextEncoding::EightBit, TagTextEncoding::Utf8, TagTextEncoding::Utf16Le,
                      TagTextEncoding::Utf16Be, TagTextEncoding::Utf32, TagTextEncoding::Utf16BeIn32})
            QTest::newRow(qPrintable(QString::number(e))) << e;
    }

    void emptyTextConverts()
    {
        QFETCH(int, encoding);
        char* converted = TagItemList::convertText(L"", encoding);
        QVERIFY(converted);
        // The length does not count the terminator, so an empty text gives 0 and not the width of
        // a unit.
        QCOMPARE(TagItemList::convertedLength(converted, encoding), 0);
        delete[] converted;
        std::string out = "x";
        QVERIFY(TagItemList::convertText(L"", encoding, out));
        QVERIFY(out.empty());
        // Decoding gives an empty string and not null, unlike addText, which refuses an empty
        // text.
        wchar_t* back = TagItemList::decodeText("\0\0\0\0", encoding);
        QVERIFY(back);
        QCOMPARE(back[0], wchar_t(0));
        delete[] back;
    }

    void genreExpansion_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("ref") << "(17)"
                             << "Rock";
        // Text behind a reference is kept and joined with a space, even when it repeats the genre
        // name.
        QTest::newRow("ref and text") << "(17)Rock"
                                      << "Rock Rock";
        // Two references in a row are separated by two spaces.
        QTest::newRow("two refs") << "(9)(138)"
                                  << "Metal  Black Metal";
        // A doubled opening bracket stands for a literal one, so what follows is text and not a
        // reference.
        QTest::newRow("escaped") << "((Live)"
                                 << "(Live)";
        QTest::newRow("remix") << "(RX)"
                               << "Remix";
        QTest::newRow("cover") << "(CR)"
                               << "Cover";
        QTest::newRow("plain") << "Pop"
                               << "Pop";
        // A number without a genre is left as written, brackets included.
        QTest::newRow("too big") << "(255)"
                                 << "(255)";
        QTest::newRow("letters") << "(abc)"
                                 << "(abc)";
        // References inside free text are text.
        QTest::newRow("free text") << "Rock (12"
                                   << "Rock (12";
        QTest::newRow("top 40") << "Top (40)"
                                << "Top (40)";
        QTest::newRow("live") << "Rock (live)"
                              << "Rock (live)";
        // Once text has followed the reference, later brackets belong to that text.
        QTest::newRow("after refinement") << "(17)Rock (live)"
                                          << "Rock Rock (live)";
        // A leading reference that is never closed gives an empty result, whereas "Rock (12" keeps
        // its bracket because text came first.
        QTest::newRow("open") << "(12"
                              << "";
        // Brackets without digits count as number 0, which is Blues.
        QTest::newRow("empty ref") << "()"
                                   << "Blues";
    }

    void genreExpansion()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        const std::wstring w = input.toStdWString();
        wchar_t* r = TagItemList::expandGenreText(w.c_str());
        QCOMPARE(QString::fromWCharArray(r), output);
        delete[] r;
    }

    void genreItemsAreExpanded()
    {
        TagItemList list(20);
        QCOMPARE(list.addText(1, 5, TagTextEncoding::Utf32, L"(13)"), 0);
        // setItem turns the item from field 5 into field 3, the genre, and the reference is
        // expanded on the way in.
        const TagItem in{1, 3, 0, 16, L"(13)"};
        QCOMPARE(list.setItem(0, in), 0);
        QCOMPARE(textOf(list.getItem(0).data), QString("Pop"));
        // The stored size follows the expanded text: "Pop" takes 3 * 4 = 12 bytes, not the 16 that
        // were passed in.
        QCOMPARE(list.getItem(0).size, 12);
        // 148 lies outside the genre table. The refused call adds nothing, so the next genre
        // becomes item 1.
        QCOMPARE(list.addGenreIndex(0, 148), -1);
        QCOMPARE(list.addGenreIndex(0, 12), 0);
        QCOMPARE(textOf(list.getItem(1).data), QString("Other"));
    }

    void numbersAndNames()
    {
        TagItemList list(20);
        QCOMPARE(list.addNumber(0, 7, 12), 0);
        // A number and a total are stored as one text in field 5, separated by a slash.
        QCOMPARE(textOf(list.getItem(0).data), QString("7/12"));
        QCOMPARE(list.getItem(0).fieldId, 5);
        QCOMPARE(TagItemList::findGenre(L"hip-hop"), 7);
        // The search ignores case, but punctuation has to match.
        QCOMPARE(TagItemList::findGenre(L"Hiphop"), -1);
        QCOMPARE(TagItemList::findGenre(nullptr), -1);
        QCOMPARE(TagItemList::parseNumber(L"3/12"), 3);
        // Text without a leading number gives 0, while a null pointer gives -1. Parsing skips
        // leading spaces, accepts a sign and stops at the first character that is no digit.
        QCOMPARE(TagItemList::parseNumber(L"abc"), 0);
        QCOMPARE(TagItemList::parseNumber(L"  -4x"), -4);
        // A number too large for an int is held at its maximum instead of wrapping round.
        QCOMPARE(TagItemList::parseNumber(L"99999999999999"), 2147483647);
        QCOMPARE(TagItemList::parseNumber(nullptr), -1);
    }

    void listGrowsAndRemoves()
    {
        TagItemList list(20);
        for (int i = 0; i < 21; ++i)
            QCOMPARE(list.addNumber(0, i), 0);
        QCOMPARE(list.count(), 21);
        // The 21st item no longer fits into the 20 slots, and the capacity doubles.
        QCOMPARE(list.capacitySlots(), 40);
        QCOMPARE(list.removeItem(0), 0);
        // Removing the first item moves the others down, so the number 1 is now at index 0.
        QCOMPARE(textOf(list.getItem(0).data), QString("1"));
        // Twenty items are left, so 19 is the last valid index.
        QCOMPARE(list.removeItem(20), -1);
        // An index out of range gives a placeholder item with field -1 and null data, so callers
        // can test the result.
        QCOMPARE(list.getItem(25).fieldId, -1);
        QCOMPARE(list.getItem(-1).data, nullptr);
        // A size of 0 is refused even though the data pointer is valid.
        QCOMPARE(list.addItem(0, 0, 0, 0, L"x"), -1);
        QCOMPARE(list.setItem(0, TagItem{0, 0, 0, 0, L"x"}), -1);
        QCOMPARE(list.clear(), 0);
        QCOMPARE(list.count(), 0);
    }

    void binaryItemsAreCopied()
    {
        TagItemList list(20);
        QByteArray bytes("\x89PNG....", 8);
        QCOMPARE(list.addBinary(1, 9, bytes.size(), bytes.constData()), 0);
        // Changing the source after the call shows that the list holds a copy of its own.
        bytes[0] = 'X';
        const TagItem item = list.getItem(0);
        QCOMPARE(item.valueType, 1);
        QCOMPARE(QByteArray(static_cast<const char*>(item.data), item.size), QByteArray("\x89PNG....", 8));
    }

    void languageFromLocale_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("german") << QByteArray("de_DE.UTF-8") << QByteArray("ger");
        // The expected codes do not follow one variant of ISO 639-2: "ger" is the bibliographic
        // code for German, "ell" the terminological one for Greek.
        QTest::newRow("greek") << QByteArray("el_GR") << QByteArray("ell");
        QTest::newRow("english") << QByteArray("en_US.UTF-8") << QByteArray("eng");
        QTest::newRow("serbian") << QByteArray("sr_RS") << QByteArray("scc");
        QTest::newRow("posix") << QByteArray("C") << QByteArray();
        // A longer name must not be cut to its first two letters and looked up.
        QTest::newRow("long") << QByteArray("klingon") << QByteArray();
    }

    void languageFromLocale()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, code);
        // LC_ALL and LC_MESSAGES take precedence over LANG in the usual locale rules, so a value
        // from the developer's own environment could hide the row's.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", lang);
        const char* r = TagItemList::localeLanguageCode();
        // A locale without a known language compares as equal to an empty byte array.
        QCOMPARE(QByteArray(r), code);
    }
};

QTEST_GUILESS_MAIN(TestTagItemList)
#include "test_TagItemList.moc"
