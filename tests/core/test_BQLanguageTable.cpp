/*
 * Checks the lookup from a language code to its English name, one table row per case, with an
 * empty name standing for no match.
 */
#include <QtTest>

#include "core/BQLanguageTable.h"

class TestBQLanguageTable : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
};

// Each row feeds one call of lookup. Two-letter codes and both kinds of three-letter code share
// one lookup, so "fra" and "fre" must reach the same name.
void TestBQLanguageTable::lookup_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("two letters") << "en"
                                 << "English";
    QTest::newRow("terminology code") << "fra"
                                      << "French";
    QTest::newRow("bibliographic code") << "fre"
                                        << "French";
    QTest::newRow("bibliographic only") << "ger"
                                        << "German";
    QTest::newRow("und") << "und"
                         << "Undefined";
    // The undefined code is found in upper case too, while "EN" further down is not: ignoring case
    // throughout would break that row.
    QTest::newRow("UND") << "UND"
                         << "Undefined";
    // The empty parentheses belong to the expected name, and both Greek codes must return it
    // unchanged.
    QTest::newRow("Greek as it stands") << "gre"
                                        << "Greek, Modern ()";
    QTest::newRow("Greek ell") << "ell"
                               << "Greek, Modern ()";
    QTest::newRow("Serbian scc") << "scc"
                                 << "Serbian";
    QTest::newRow("Croatian scr") << "scr"
                                  << "Croatian";
    QTest::newRow("Javanese jaw") << "jaw"
                                  << "Javanese";
    QTest::newRow("on screen display") << "osd"
                                       << "On Screen Display";
    QTest::newRow("original audio") << "qaa"
                                    << "Original audio";
    QTest::newRow("older name") << "lb"
                                << "Letzeburgesch";
    // Guards the end of the table, where a search that stops one entry early would miss.
    QTest::newRow("last row") << "zul"
                              << "Zulu";
    QTest::newRow("case matters") << "EN"
                                  << "";
    QTest::newRow("unknown") << "xyz"
                             << "";
    // Empty and overlong codes must give an empty name, not a partial match such as "en" for
    // "engl".
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("four letters") << "engl"
                                  << "";
}

void TestBQLanguageTable::lookup()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(BQLanguageTable::nameOfCode(code), name);
}

QTEST_GUILESS_MAIN(TestBQLanguageTable)
#include "test_BQLanguageTable.moc"
