#include "TagTestSupport.h"

#include "tags/AudioTagFile.h"
#include "tags/Id3v2TagBlock.h"
#include "tags/TagItemList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray id3v23(const QByteArray& frames)
{
    return QByteArray("ID3\x03\x00\x00", 6) + synchsafe(uint32_t(frames.size())) + frames;
}

QByteArray frame23(const char* id, const QByteArray& body)
{
    return QByteArray(id, 4) + be32(uint32_t(body.size())) + QByteArray(2, 0) + body;
}

QByteArray apeTag(const QList<QPair<QByteArray, QByteArray>>& items)
{
    QByteArray body;
    for (const auto& i : items)
        body += le32(uint32_t(i.second.size())) + le32(0) + i.first + QByteArray(1, 0) + i.second;
    const uint32_t size = uint32_t(body.size() + 32);
    auto frame = [&](uint32_t flags) {
        return QByteArray("APETAGEX") + le32(2000) + le32(size) + le32(uint32_t(items.size())) + le32(flags)
            + QByteArray(8, 0);
    };
    return frame(0xA0000000u) + body + frame(0x80000000u);
}

QByteArray id3v1(const QByteArray& title)
{
    return QByteArray("TAG") + title.leftJustified(30, '\0') + QByteArray(94, 0) + char(17);
}

} // namespace

class TestAudioTagFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString mp3, wav, aac;
    QMap<QString, QString> sources;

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
        QVERIFY(runFfmpeg(tone + QStringList{"-c:a", "libmp3lame", "-b:a", "64k", "-write_xing", "0", "-id3v2_version",
                                             "0", "-write_id3v1", "0", mp3}));
        QVERIFY(runFfmpeg(tone + QStringList{"-c:a", "pcm_s16le", "-fflags", "+bitexact", wav}));
        QVERIFY(runFfmpeg(tone + QStringList{"-c:a", "aac", "-b:a", "64k", aac}));
        sources = {{"mp3", mp3}, {"wav", wav}, {"aac", aac}};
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

    void kindsByExtensionAndContent_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("mp3") << "mp3" << "a.mp3" << 2;
        QTest::newRow("upper case") << "mp3" << "b.MP3" << 2;
        QTest::newRow("no extension mp3") << "mp3" << "noext" << 2;
        QTest::newRow("wav") << "wav" << "c.wav" << 0;
        QTest::newRow("riff named mp3") << "wav" << "riff.mp3" << 0;
        QTest::newRow("aac") << "aac" << "d.aac" << 3;
        QTest::newRow("aac named mp3") << "aac" << "adts.mp3" << 3;
        QTest::newRow("mp3 named ape") << "mp3" << "e.ape" << 2;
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
        destroyAudioTagFile(nullptr);
    }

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
        const QString ro = copyOf(mp3, "readonly.mp3");
        QFile::setPermissions(ro, QFileDevice::ReadOwner);
        if (::geteuid() != 0)
            QCOMPARE(f.open(wide(ro).c_str()), -1);
    }

    void globalIndexOrder()
    {
        QByteArray bytes = id3v23(frame23("TIT2", QByteArray("\0A", 2)) + frame23("TPE1", QByteArray("\0B", 2))
                                  + frame23("TALB", QByteArray("\0C", 2)));
        bytes += readAll(mp3);
        bytes += apeTag({{"Title", "D"}, {"Artist", "E"}});
        bytes += QByteArray("TAG") + QByteArray("F").leftJustified(30, '\0') + QByteArray("G").leftJustified(30, '\0')
            + QByteArray("H").leftJustified(30, '\0') + "2001" + QByteArray("I").leftJustified(30, '\0') + char(17);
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
        QCOMPARE(f.getItem(11).fieldId, -1);
        int kind = -1, local = -1;
        QCOMPARE(f.locateItem(4, &kind, &local), 0);
        QCOMPARE(kind, 6);
        QCOMPARE(local, 1);
        QCOMPARE(f.setItem(0, textItem(0, L"x", 6)), -1);
        QCOMPARE(f.setItem(0, textItem(0, L"x", 1)), 0);
        QCOMPARE(f.replaceField(0, textItem(0, L"y", 1)), -1);
        QCOMPARE(f.replaceField(0, textItem(0, L"Same")), 0);
        QCOMPARE(textOf(f.getItem(3).data), QString("Same"));
        QCOMPARE(f.removeField(-1), -1);
        QCOMPARE(f.clearKind(8), -1);
        QCOMPARE(f.clearKind(3), 0);
    }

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
        QVERIFY(f.block(0) && f.block(1) && f.block(6));
        QCOMPARE(f.count(), 0);
        QCOMPARE(f.addItem(textItem(0, L"Hi")), 0);
        QCOMPARE(f.getItem(0).tagKind, 1);
        QCOMPARE(f.addItem(TagItem{-1, 0, 0, 0, L""}), -1);
        QCOMPARE(f.addItem(textItem(0, L"x", 3)), -1);
        QCOMPARE(f.addItem(textItem(0, L"x", 9)), -1);
        QCOMPARE(f.addItem(textItem(3, L"Rock", 0)), 0);
        QCOMPARE(f.addItem(textItem(3, L"Pop", 0)), 0);
        QCOMPARE(f.removeField(3), 0);
        QCOMPARE(f.count(), 1);
    }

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

    void callingContract()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        const QString path = copyOf(sources.value(source), name);
        const QByteArray md5 = audioMd5(path);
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
        if (source != "wav") {
            QCOMPARE(tags.value("album"), QString::fromUtf8("Album ü"));
            QCOMPARE(tags.value("track"), QString("3/12"));
        }
        QCOMPARE(QDir(dir.path()).entryList({".*tagtmp*"}, QDir::Files | QDir::Hidden).size(), 0);
    }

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

    void laterBlocksReloadAfterId3v2Grows()
    {
        const QString path = dir.filePath("reload.mp3");
        QVERIFY(writeAll(path, readAll(mp3) + apeTag({{"Title", "Ape"}}) + id3v1("V1")));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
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
        QCOMPARE(after.count("APETAGEX"), 2);
        AudioTagFile g;
        QCOMPARE(g.open(wide(path).c_str()), 0);
        QCOMPARE(textOf(g.getItem(1).data), QString("Ape again"));
    }

    void clearRemovesEveryTag()
    {
        const QByteArray audio = readAll(mp3);
        const QString path = dir.filePath("clear.mp3");
        QVERIFY(writeAll(path, id3v23(frame23("TIT2", QByteArray("\0T", 2))) + audio + apeTag({{"Title", "A"}})
                                   + id3v1("V1")));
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
        while (big.size() < 200000)
            big += readAll(mp3);
        QVERIFY(writeAll(path, big));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        f.addItem(textItem(0, L"Will not fit"));
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit old;
        getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit limit = old;
        limit.rlim_cur = 100000;
        setrlimit(RLIMIT_FSIZE, &limit);
        const int r = f.write();
        setrlimit(RLIMIT_FSIZE, &old);
        QCOMPARE(r, -1);
        f.close();
        QCOMPARE(readAll(path), big);
        QCOMPARE(QDir(dir.path()).entryList({".*tagtmp*"}, QDir::Files | QDir::Hidden).size(), 0);
    }

    void truncatedFilesAreSafe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cut");
        for (const QString& ext : QStringList{"mp3", "wav", "aac", "flac", "ogg", "m4a", "wma"}) {
            QTest::addRow("%s 25%%", qPrintable(ext)) << ext << 25;
            QTest::addRow("%s 50%%", qPrintable(ext)) << ext << 50;
            QTest::addRow("%s header-1", qPrintable(ext)) << ext << -1;
        }
    }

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
};

QTEST_GUILESS_MAIN(TestAudioTagFile)
#include "test_AudioTagFile.moc"
