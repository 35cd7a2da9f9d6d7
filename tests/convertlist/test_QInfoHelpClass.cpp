/*
 * Tests the static helpers of QInfoHelpClass: whether a path is a disc and of which format, how
 * many programs it holds, and what name each program gets. The setup writes a Blu-ray folder and
 * an audio CD sheet into a temporary directory and links a DVD folder there, and the table rows
 * reach these through placeholder names that are resolved inside the test bodies. The last tests
 * go below the tables: they compare Blu-ray names with the raw metadata of an open handle, pass a
 * null handle, and call the helpers from eight threads.
 */
#include "convertlist/QInfoHelpClass.h"

#include "tests/fixtures/AudioCdFixture.h"
#include "tests/fixtures/BlurayFixture.h"
#include "tests/TestMedia.h"
#include "platform/jxcodec/libJXCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

class TestQInfoHelpClass : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // These paths stay empty until initTestCase() fills them, and they stop being valid when m_dir
    // removes its directory.
    QString m_bluray;
    QString m_cue;
    QString m_abc;

    // "@bluray", "@cue" and "@abc" name the discs this test writes; anything
    // else is a fixture.
    QString resolve(const QString& name) const
    {
        if (name == QLatin1String("@bluray"))
            return m_bluray;
        if (name == QLatin1String("@cue"))
            return m_cue;
        if (name == QLatin1String("@abc"))
            return m_abc;
        return TestMedia::fixture(name);
    }

private slots:
    void initTestCase()
    {
        // A failed check here makes Qt Test skip the test functions, so none of them runs with a
        // missing disc.
        QVERIFY(m_dir.isValid());
        QString error;
        BlurayFixtureClip first;
        BlurayFixtureClip second;
        // Two clips give the disc two programs, which programCount() expects and
        // blurayTitleNames() walks through.
        second.seconds = 2;
        m_bluray = m_dir.path() + "/Movie";
        QVERIFY2(writeBlurayFixture(m_bluray, {first, second}, &error), qPrintable(error));
        // Three entries let titleName() ask for index 2, the last one.
        m_cue = writeAudioCdFixture(m_dir.path(), {1.0, 1.0, 1.0}, &error);
        QVERIFY2(!m_cue.isEmpty(), qPrintable(error));
        // A DVD folder named ABC: the library names a folder's titles after it.
        m_abc = m_dir.path() + "/ABC";
        // The link gives the DVD fixture a second folder name without copying its contents.
        QVERIFY(QFile::link(TestMedia::fixture("dvd"), m_abc));
    }

    // Qt Test runs this first, then calls discCheck() once per row.
    void discCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("disc");
        QTest::addColumn<QString>("format");
        QTest::newRow("plain file") << "clip.mp4" << false << "";
        QTest::newRow("not media") << "notmedia.mp4" << false << "";
        QTest::newRow("missing") << "nothing-here.mp4" << false << "";
        QTest::newRow("DVD folder") << "dvd" << true << "DVD";
        QTest::newRow("VIDEO_TS") << "dvd/VIDEO_TS" << true << "DVD";
        QTest::newRow("DVD image") << "dvd.iso" << true << "DVD";
        QTest::newRow("Blu-ray folder") << "@bluray" << true << "Bluray";
        QTest::newRow("CUE sheet") << "@cue" << true << "ACD";
    }
    void discCheck()
    {
        QFETCH(QString, name);
        QFETCH(bool, disc);
        QFETCH(QString, format);
        const QString path = resolve(name);

        DVDCheckedInfo info;
        // A marker value shows whether the call wrote to the record: a path that is no disc must
        // leave it as it was, so the empty format in those rows is never compared.
        info.format = QStringLiteral("untouched");
        QCOMPARE(QInfoHelpClass::IsDVDCheckedFile(path, &info), disc);
        QCOMPARE(info.format, disc ? format : QStringLiteral("untouched"));
        // Without a record only the answer comes back.
        QCOMPARE(QInfoHelpClass::IsDVDCheckedFile(path, nullptr), disc);
    }

    void programCount_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("disc");
        QTest::addColumn<int>("count");
        QTest::newRow("clip") << "clip.mp4" << false << 1;
        QTest::newRow("two programs") << "programs.ts" << false << 2;
        QTest::newRow("DVD") << "dvd" << true << 2;
        QTest::newRow("Blu-ray") << "@bluray" << true << 2;
        // The whole sheet counts as one program, although titleName() can still name its index 2.
        QTest::newRow("audio CD") << "@cue" << true << 1;
        // The disc flag must match the path: a mismatch in either direction gives 0, with no
        // fallback to the other way of opening.
        QTest::newRow("DVD opened as a file") << "dvd" << false << 0;
        QTest::newRow("file opened as a disc") << "clip.mp4" << true << 0;
        QTest::newRow("truncated") << "truncated.mp4" << false << 0;
        QTest::newRow("not media") << "notmedia.mp4" << false << 0;
    }
    void programCount()
    {
        QFETCH(QString, name);
        QFETCH(bool, disc);
        QFETCH(int, count);
        QCOMPARE(QInfoHelpClass::GetMediaPrograms(resolve(name), disc), count);
    }

    void titleName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("program");
        QTest::addColumn<bool>("disc");
        QTest::addColumn<QString>("title");
        QTest::newRow("DVD 0") << "@abc" << 0u << true << "ABC_title_001";
        QTest::newRow("DVD 11") << "@abc" << 11u << true << "ABC_title_012";
        // Names count from one and three digits are only a minimum, so 0 gives 001, 11 gives 012
        // and 999 gives 1000. The same DVD has just two programs, so the index is not checked
        // against the count.
        QTest::newRow("DVD 999, not cut") << "@abc" << 999u << true << "ABC_title_1000";
        // The base is the disc's own title here, not the file name dvd.iso.
        QTest::newRow("DVD image") << "dvd.iso" << 1u << true << "TESTDVD_title_002";
        QTest::newRow("audio CD 2") << "@cue" << 2u << true << "Fixture Album_title_003";
        // Outside discs the program's own name comes back as it is, with no "_title_" number.
        QTest::newRow("other format: program name") << "programs.ts" << 1u << false << "Beta";
        QTest::newRow("does not open") << "notmedia.mp4" << 0u << false << "";
        QTest::newRow("disc opened as a file") << "dvd" << 0u << false << "";
    }
    void titleName()
    {
        QFETCH(QString, name);
        QFETCH(uint, program);
        QFETCH(bool, disc);
        QFETCH(QString, title);
        QCOMPARE(QInfoHelpClass::GetProgramNameEx(resolve(name), program, disc), title);
    }

    // A Blu-ray title carries "dvd_clip" (two numbers a,b): the name gets
    // "_title_" with a + 1 and b + 1, three digits at least.
    void blurayTitleNames()
    {
        void* info = Info_Create(0xFFFFFFFF);
        QCOMPARE(Info_OpenDVD(info, m_bluray.toUtf8().constData()), 1);
        for (unsigned j = 0; j < 2; ++j) {
            // The program has to be selected before its metadata is read.
            QCOMPARE(Info_SetProgrIndex(info, j), 1);
            const QStringList clip =
                QString::fromUtf8(static_cast<const char*>(Info_GetMetaData(info, "dvd_clip"))).split(',');
            QCOMPARE(clip.size(), 2);
            // For example, "0,4" would give Movie_title_001_005.
            const QString expected = QStringLiteral("Movie_title_%1_%2")
                                         .arg(clip[0].toInt() + 1, 3, 10, QLatin1Char('0'))
                                         .arg(clip[1].toInt() + 1, 3, 10, QLatin1Char('0'));
            // The open handle and the path must lead to the same name.
            QCOMPARE(QInfoHelpClass::GetProgramNameEx_Info(info, j), expected);
            QCOMPARE(QInfoHelpClass::GetProgramNameEx(m_bluray, j, true), expected);
        }
        Info_Close(info);
        Info_Release(info);
    }

    void nullHandleGivesEmptyName() { QVERIFY(QInfoHelpClass::GetProgramNameEx_Info(nullptr, 0).isEmpty()); }

    // No state between calls: the check and the names give the same from
    // several threads at once.
    void callsFromManyThreads()
    {
        const QString iso = TestMedia::fixture("dvd.iso");
        // Sized before the threads start, so each thread writes only its own element and nothing
        // is reallocated meanwhile.
        QVector<QString> names(8);
        QVector<bool> checks(8);
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            // t is captured by value because the loop changes it while earlier threads may still
            // be running.
            threads.emplace_back([&, t] {
                DVDCheckedInfo info;
                checks[t] = QInfoHelpClass::IsDVDCheckedFile(iso, &info) && info.format == QLatin1String("DVD");
                names[t] = QInfoHelpClass::GetProgramNameEx(iso, unsigned(t % 2), true);
            });
        }
        // Joining comes before any check: a failing QVERIFY returns at once, and destroying a
        // thread that is still joinable ends the process.
        for (std::thread& thread : threads)
            thread.join();
        for (int t = 0; t < 8; ++t) {
            QVERIFY(checks[t]);
            // Odd threads asked for program 1 and even ones for program 0, hence 002 and 001.
            QCOMPARE(names[t], t % 2 ? QStringLiteral("TESTDVD_title_002") : QStringLiteral("TESTDVD_title_001"));
        }
    }
};

QTEST_GUILESS_MAIN(TestQInfoHelpClass)
#include "test_QInfoHelpClass.moc"
