/*
 * Exercises the layer that recognises a disc, lists its titles and serves one title as a byte
 * stream. probeDisc gives the kind, readDiscInfo fills the titles, and DiscTitleStream::open takes
 * a title's position in that list. The stream can be read and seeked directly, or openFormat can
 * hand out an FFmpeg context on it, which goes back through closeFormat. Packet counts and
 * timestamps then show whether the right part of the disc was read. The last test feeds in damaged
 * copies to see that reading still comes to an end.
 */
#include "platform/jxcodec/src/input/DiscSource.h"

#include "tests/fixtures/AudioCdFixture.h"
#include "tests/fixtures/BlurayFixture.h"
#include "tests/TestMedia.h"

#include "platform/jxcodec/src/input/AvHeaders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace jx;

namespace {
using TestMedia::fixture;

// Demuxes the whole title; returns video packets and the last video time.
int countVideoPackets(AVFormatContext* ctx, double* lastSeconds)
{
    // Stays -1 when there is no video stream. No packet has that index, so the count is then 0.
    int video = -1;
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        if (ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            video = int(i);
    AVPacket* pkt = av_packet_alloc();
    int count = 0;
    int64_t first = AV_NOPTS_VALUE, last = AV_NOPTS_VALUE;
    // Ends at the end of the title or at a read error alike. The context is used up afterwards: a
    // second count would need a seek or a new context.
    while (av_read_frame(ctx, pkt) >= 0) {
        if (pkt->stream_index == video) {
            ++count;
            if (pkt->pts != AV_NOPTS_VALUE) {
                // Packets arrive in decoding order, where timestamps can go back and forth, so the
                // lowest and highest are tracked instead of the first and last seen.
                if (first == AV_NOPTS_VALUE || pkt->pts < first)
                    first = pkt->pts;
                if (last == AV_NOPTS_VALUE || pkt->pts > last)
                    last = pkt->pts;
            }
        }
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    // Measured from the lowest timestamp, since a title's clock need not start at zero. For 300
    // frames 0.04 s apart this gives 299 × 0.04 = 11.96, one frame less than the full 12 seconds.
    // Without video or timestamps the caller's value is left untouched.
    if (lastSeconds && video >= 0 && first != AV_NOPTS_VALUE)
        *lastSeconds = double(last - first) * av_q2d(ctx->streams[video]->time_base);
    return count;
}

// Copies files and subfolders recursively and stops at the first failure, leaving what was copied
// so far. QFile::copy does not overwrite, so the target folder must not already hold files of the
// same names.
bool copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + fi.fileName();
        if (fi.isDir() ? !copyTree(fi.filePath(), target) : !QFile::copy(fi.filePath(), target))
            return false;
    }
    return true;
}

// Resizes by name without opening the file. A size above the current one would lengthen the file,
// so callers pass a smaller one.
bool truncateFile(const QString& path, qint64 size)
{
    QFile f(path);
    return f.resize(size);
}
} // namespace

class TestDiscSource : public QObject
{
    Q_OBJECT
private slots:
    // The kinds are stored as int because the column type and QCOMPARE then need no extra support
    // for the enum.
    void probe_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::newRow("dvd folder") << fixture("dvd") << int(DiscKind::Dvd);
        QTest::newRow("dvd folder, trailing slash") << fixture("dvd/") << int(DiscKind::Dvd);
        // A path to the inner VIDEO_TS folder counts as the disc just as its parent does.
        QTest::newRow("VIDEO_TS itself") << fixture("dvd/VIDEO_TS") << int(DiscKind::Dvd);
        QTest::newRow("dvd image") << fixture("dvd.iso") << int(DiscKind::Dvd);
        QTest::newRow("plain file") << fixture("clip.mp4") << int(DiscKind::None);
        QTest::newRow("text file") << fixture("notmedia.mp4") << int(DiscKind::None);
        QTest::newRow("fixture folder") << qEnvironmentVariable("JX_FIXTURES") << int(DiscKind::None);
        QTest::newRow("missing") << fixture("no/such/disc") << int(DiscKind::None);
    }
    void probe()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(int(probeDisc(path.toStdString())), kind);
    }

    // Both marker folders exist but are empty; their names alone must not make a disc.
    void emptyFolderIsNoDisc()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("VIDEO_TS");
        QDir(dir.path()).mkpath("BDMV");
        QCOMPARE(int(probeDisc(dir.path().toStdString())), int(DiscKind::None));
    }

    void dvdTitles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("folder") << fixture("dvd");
        QTest::newRow("VIDEO_TS") << fixture("dvd/VIDEO_TS");
        QTest::newRow("image") << fixture("dvd.iso");
    }
    void dvdTitles()
    {
        QFETCH(QString, path);
        DiscInfo info;
        QVERIFY(readDiscInfo(path.toStdString(), info));
        QCOMPARE(QString::fromStdString(info.formatName), QString("DVD"));
        QCOMPARE(int(info.titles.size()), 2);
        // Just the image is checked for a volume name here; the folder rows skip this.
        if (path.endsWith(".iso"))
            QCOMPARE(QString::fromStdString(info.volumeName), QString("TESTDVD"));

        // The references point into info.titles, so info must stay unchanged while they are used.
        const DiscTitle& t1 = info.titles[0];
        QCOMPARE(QString::fromStdString(t1.name), QString("title_001"));
        QVERIFY2(qAbs(double(t1.durationUs) / 1e6 - 12.0) < 0.1, qPrintable(QString::number(t1.durationUs)));
        QCOMPARE(int(t1.chapters.size()), 2);
        QCOMPARE(t1.chapters[0].startUs, uint64_t(0));
        QVERIFY(qAbs(double(t1.chapters[1].startUs) / 1e6 - 6.0) < 0.1);
        // The chapters must cover the whole title without gaps or overlaps: 6 + 6 seconds against
        // 12, with at most 1000 microseconds lost to rounding.
        QVERIFY(qAbs(double(t1.chapters[0].durationUs + t1.chapters[1].durationUs) - double(t1.durationUs)) < 1000);

        const DiscTitle& t2 = info.titles[1];
        QCOMPARE(QString::fromStdString(t2.name), QString("title_002"));
        QVERIFY(qAbs(double(t2.durationUs) / 1e6 - 5.0) < 0.1);
        QCOMPARE(int(t2.chapters.size()), 1);
        QVERIFY(!t1.streams.empty());
        QCOMPARE(t1.streams[0].kind, 'a');
    }

    void dvdTitleDemuxes()
    {
        // Index 0 is the 12-second title, read here from the image; the second half of the test
        // reads the other title from the folder.
        auto stream = DiscTitleStream::open(fixture("dvd.iso").toStdString(), 0);
        QVERIFY(stream);
        QCOMPARE(QString(stream->demuxerName()), QString("mpeg"));
        QVERIFY(stream->size() > 0);
        AVFormatContext* ctx = stream->openFormat();
        QVERIFY(ctx);
        int videos = 0, audios = 0;
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            const AVCodecParameters* par = ctx->streams[i]->codecpar;
            if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
                ++videos;
                QCOMPARE(par->width, 720);
                QCOMPARE(par->height, 576);
            }
            if (par->codec_type == AVMEDIA_TYPE_AUDIO)
                ++audios;
        }
        QCOMPARE(videos, 1);
        QCOMPARE(audios, 1);
        // The context's duration is in AV_TIME_BASE units, one million to the second.
        QVERIFY(qAbs(double(ctx->duration) / AV_TIME_BASE - 12.0) < 0.1);
        double span = 0;
        const int packets = countVideoPackets(ctx, &span);
        // Twelve seconds at 25 frames a second are 300 packets. The range leaves room for a few
        // frames more or less at the edges of the title.
        QVERIFY2(packets >= 295 && packets <= 302, qPrintable(QString::number(packets)));
        QVERIFY(qAbs(span - 11.96) < 0.1);
        // Takes the address of the pointer and sets it to null, so ctx can be used again for the
        // second title.
        DiscTitleStream::closeFormat(&ctx);
        QVERIFY(!ctx);

        // The second title reads its own cells only.
        auto second = DiscTitleStream::open(fixture("dvd").toStdString(), 1);
        QVERIFY(second);
        ctx = second->openFormat();
        QVERIFY(ctx);
        const int packets2 = countVideoPackets(ctx, nullptr);
        // Five seconds at 25 frames a second are 125 packets. Reading on into the first title's
        // cells would add up to 300 more and leave this range.
        QVERIFY2(packets2 >= 120 && packets2 <= 127, qPrintable(QString::number(packets2)));
        DiscTitleStream::closeFormat(&ctx);
    }

    void rawReadAndSeek()
    {
        auto stream = DiscTitleStream::open(fixture("dvd").toStdString(), 0);
        QVERIFY(stream);
        uint8_t head[2048], again[2048];
        QCOMPARE(stream->read(head, sizeof head), int(sizeof head));
        // An MPEG program stream begins with the pack start code 00 00 01 BA. The length 4 is
        // passed explicitly because the literal starts with zero bytes, where a plain C string
        // would end.
        QCOMPARE(QByteArray(reinterpret_cast<char*>(head), 4), QByteArray("\x00\x00\x01\xba", 4));
        // A successful seek returns the new position. Standing 100 bytes before the end, a request
        // for 4096 bytes gives the 100 that are left, and the next one gives 0 for the end, not an
        // error.
        QCOMPARE(stream->seek(stream->size() - 100), stream->size() - 100);
        uint8_t tail[4096];
        QCOMPARE(stream->read(tail, sizeof tail), 100);
        QCOMPARE(stream->read(tail, sizeof tail), 0);
        // Having reached the end must not stick: after going back to the start the same 2048 bytes
        // are read again.
        QCOMPARE(stream->seek(0), int64_t(0));
        QCOMPARE(stream->read(again, sizeof again), int(sizeof again));
        QCOMPARE(memcmp(head, again, sizeof head), 0);
        // One byte past the end is refused with a negative result instead of being clamped to the
        // size.
        QVERIFY(stream->seek(stream->size() + 1) < 0);
    }

    // Two titles allow indexes 0 and 1, so 2 and -1 lie just outside on either side. The last
    // check uses a valid index on a file that is no disc. In all three cases open returns null.
    void badTitleIndexes()
    {
        QVERIFY(!DiscTitleStream::open(fixture("dvd").toStdString(), 2));
        QVERIFY(!DiscTitleStream::open(fixture("dvd").toStdString(), -1));
        QVERIFY(!DiscTitleStream::open(fixture("clip.mp4").toStdString(), 0));
    }

    void bluray()
    {
        QTemporaryDir dir;
        QString error;
        BlurayFixtureClip first;
        first.seconds = 4;
        first.chapterStarts = {2.0};
        BlurayFixtureClip second;
        second.seconds = 2;
        // Differs from the first clip's picture width of 640, so the width check further down also
        // tells which title was opened.
        second.size = "320x240";
        QVERIFY2(writeBlurayFixture(dir.path(), {first, second}, &error), qPrintable(error));

        // The disc root and its BDMV folder must give the same answer.
        for (const QString& path : {dir.path(), dir.path() + "/BDMV"}) {
            QCOMPARE(int(probeDisc(path.toStdString())), int(DiscKind::Bluray));
            DiscInfo info;
            QVERIFY(readDiscInfo(path.toStdString(), info));
            QCOMPARE(QString::fromStdString(info.formatName), QString("Bluray"));
            QCOMPARE(int(info.titles.size()), 2);
            const DiscTitle *four = nullptr, *two = nullptr;
            for (const DiscTitle& t : info.titles)
                (t.durationUs > 3000000 ? four : two) = &t;
            QVERIFY(four && two);
            QVERIFY(qAbs(double(four->durationUs) / 1e6 - 4.0) < 0.05);
            QVERIFY(qAbs(double(two->durationUs) / 1e6 - 2.0) < 0.05);
            QCOMPARE(QString::fromStdString(four->clip), QString("00000.mpls"));
            // One mark at 2 seconds makes two chapters, since the title's start counts as the
            // first.
            QCOMPARE(int(four->chapters.size()), 2);
            QVERIFY(qAbs(double(four->chapters[1].startUs) / 1e6 - 2.0) < 0.05);
        }

        DiscInfo info;
        QVERIFY(readDiscInfo(dir.path().toStdString(), info));
        // Position in info.titles is the index that open expects. With two titles, looking at the
        // first is enough to find the long one.
        const int fourIndex = info.titles[0].durationUs > 3000000 ? 0 : 1;
        auto stream = DiscTitleStream::open(dir.path().toStdString(), fourIndex);
        QVERIFY(stream);
        QCOMPARE(QString(stream->demuxerName()), QString("mpegts"));
        AVFormatContext* ctx = stream->openFormat();
        QVERIFY(ctx);
        bool sawVideo = false;
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            const AVStream* st = ctx->streams[i];
            if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
                sawVideo = true;
                QCOMPARE(st->codecpar->width, 640);
            }
            if (st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
                const AVDictionaryEntry* lang = av_dict_get(st->metadata, "language", nullptr, 0);
                // Must come before the value is read, as av_dict_get returns null when the stream
                // has no language tag.
                QVERIFY(lang);
                QCOMPARE(QString(lang->value), QString("eng"));
            }
        }
        QVERIFY(sawVideo);
        const int packets = countVideoPackets(ctx, nullptr);
        // Four seconds at 25 frames a second are 100 packets; the short title would give about 50.
        QVERIFY2(packets >= 98 && packets <= 101, qPrintable(QString::number(packets)));
        DiscTitleStream::closeFormat(&ctx);
    }

    void audioCd()
    {
        QTemporaryDir dir;
        QString error;
        // Tracks of 2 and 1 seconds make one 3-second title, with the second chapter starting at
        // 2.
        const QString cue = writeAudioCdFixture(dir.path(), {2.0, 1.0}, &error);
        QVERIFY2(!cue.isEmpty(), qPrintable(error));
        QCOMPARE(int(probeDisc(cue.toStdString())), int(DiscKind::AudioCd));
        // The image alone is not a disc.
        QCOMPARE(int(probeDisc((dir.path() + "/disc.bin").toStdString())), int(DiscKind::None));

        DiscInfo info;
        QVERIFY(readDiscInfo(cue.toStdString(), info));
        QCOMPARE(QString::fromStdString(info.formatName), QString("ACD"));
        QCOMPARE(QString::fromStdString(info.volumeName), QString("Fixture Album"));
        QCOMPARE(int(info.titles.size()), 1);
        const DiscTitle& t = info.titles[0];
        QVERIFY(qAbs(double(t.durationUs) / 1e6 - 3.0) < 0.03);
        QCOMPARE(int(t.chapters.size()), 2);
        QVERIFY(qAbs(double(t.chapters[1].startUs) / 1e6 - 2.0) < 0.03);
        QCOMPARE(QString::fromStdString(t.chapters[1].title), QString("Track 2"));

        auto stream = DiscTitleStream::open(cue.toStdString(), 0);
        QVERIFY(stream);
        // The whole CD is a single title, so index 1 is already out of range; tracks are chapters
        // and cannot be opened by index.
        QVERIFY(!DiscTitleStream::open(cue.toStdString(), 1));
        // The stream is exactly as long as the image, with no header or padding added.
        QCOMPARE(stream->size(), QFileInfo(dir.path() + "/disc.bin").size());
        AVFormatContext* ctx = stream->openFormat();
        QVERIFY(ctx);
        QCOMPARE(int(ctx->nb_streams), 1);
        QCOMPARE(ctx->streams[0]->codecpar->sample_rate, 44100);
        QCOMPARE(ctx->streams[0]->codecpar->ch_layout.nb_channels, 2);
        // The PCM is the image's bytes, in order.
        QFile bin(dir.path() + "/disc.bin");
        QVERIFY(bin.open(QIODevice::ReadOnly));
        const QByteArray image = bin.readAll();
        QByteArray demuxed;
        AVPacket* pkt = av_packet_alloc();
        while (av_read_frame(ctx, pkt) >= 0) {
            demuxed.append(reinterpret_cast<const char*>(pkt->data), pkt->size);
            av_packet_unref(pkt);
        }
        av_packet_free(&pkt);
        // Sizes are compared first, so a short or long read reports both numbers. The contents
        // follow as a plain true or false, without printing the audio data.
        QCOMPARE(demuxed.size(), image.size());
        QVERIFY(demuxed == image);
        DiscTitleStream::closeFormat(&ctx);
    }

    void damagedDisc()
    {
        QTemporaryDir dir;
        const QString copy = dir.path() + "/dvd";
        // The damage is done to a copy, because the other tests read the same fixture.
        QVERIFY(copyTree(fixture("dvd"), copy));
        // A truncated title-set table (and its backup): no title, no crash.
        QVERIFY(truncateFile(copy + "/VIDEO_TS/VTS_01_0.IFO", 100));
        // The .BUP file is a backup of the .IFO, so it is cut too; left whole, the table could be
        // recovered from it.
        QVERIFY(truncateFile(copy + "/VIDEO_TS/VTS_01_0.BUP", 100));
        DiscInfo info;
        // Either outcome is accepted: the disc may be refused, or titles may be listed. Listed
        // ones must stay under 60 seconds, well above the real 12 and 5, which catches lengths
        // made up from broken tables.
        if (readDiscInfo(copy.toStdString(), info)) {
            for (const DiscTitle& t : info.titles)
                QVERIFY(t.durationUs < 60ull * 1000000);
        }
        QVERIFY(!DiscTitleStream::open(copy.toStdString(), 0));

        // A truncated VOB: reading ends early, it does not hang.
        const QString copy2 = dir.path() + "/dvd2";
        QVERIFY(copyTree(fixture("dvd"), copy2));
        const QString vob = copy2 + "/VIDEO_TS/VTS_01_1.VOB";
        // The title tables stay whole and still describe the full length, but just a third of this
        // VOB's data is there.
        QVERIFY(truncateFile(vob, QFileInfo(vob).size() / 3));
        auto stream = DiscTitleStream::open(copy2.toStdString(), 0);
        // Failing to open the stream or the format is accepted as well. If both work, the count
        // must stay below 295, the lower limit used above for the complete title.
        if (stream) {
            AVFormatContext* ctx = stream->openFormat();
            if (ctx) {
                const int packets = countVideoPackets(ctx, nullptr);
                QVERIFY(packets < 295);
                DiscTitleStream::closeFormat(&ctx);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDiscSource)
#include "test_DiscSource.moc"
