/*
 * Builds a small BDMV folder: ffmpeg makes one M2TS stream per clip, ffprobe reads its times and
 * key frames, and the functions here write the binary tables around it. The number of a clip ties
 * the tables together: title i in the index names movie object i, which plays playlist i, whose
 * play item names clip i. Offsets and lengths are first written as 0 and filled in once the bytes
 * they describe exist. writeBlurayFixture stops at the first failure and leaves what was already
 * written.
 */
#include "BlurayFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Appends numbers with the high byte first, as the BDMV tables need. put32 and put16 overwrite
// bytes that are already there, so a placeholder has to be appended before them.
class Bytes
{
public:
    QByteArray data;
    void u8(unsigned v) { data.append(char(v & 0xff)); }
    void u16(unsigned v) { u8(v >> 8); u8(v); }
    void u32(quint32 v) { u16(v >> 16); u16(v & 0xffff); }
    // Copies exactly n bytes, so s must have at least that many.
    void text(const char *s, int n) { data.append(s, n); }
    void zeros(int n) { data.append(QByteArray(n, '\0')); }
    int size() const { return data.size(); }
    void put32(int at, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            data[at + i] = char((v >> (24 - 8 * i)) & 0xff);
    }
    void put16(int at, unsigned v)
    {
        data[at] = char((v >> 8) & 0xff);
        data[at + 1] = char(v & 0xff);
    }
};

// Replaces an existing file; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray indexBdmv(int titles)
{
    Bytes b;
    b.text("INDX0200", 8);
    const int indexStartAt = b.size();
    b.u32(0);  // index start, filled below
    b.u32(0);  // no extension data
    b.zeros(24);
    // AppInfoBDMV
    b.u32(34);
    b.zeros(34);
    // The header takes 40 bytes and AppInfoBDMV 38 with its length field, so the index starts at
    // 78.
    b.put32(indexStartAt, quint32(b.size()));
    const int lenAt = b.size();
    b.u32(0);
    auto hdmvObject = [&](unsigned objectId) {
        b.u32(0x40000000);  // HDMV object, reserved bits
        b.u16(0x4000);      // playback type: movie
        b.u16(objectId);
        b.u32(0);
    };
    // First playback and top menu both name object 0, so the disc starts with the first clip.
    hdmvObject(0);  // first playback
    hdmvObject(0);  // top menu
    b.u16(unsigned(titles));
    for (int i = 0; i < titles; ++i)
        hdmvObject(unsigned(i));
    // A length counts the bytes after itself, hence the 4. Two titles make four objects of 12
    // bytes and a 2-byte count, so 50.
    b.put32(lenAt, quint32(b.size() - lenAt - 4));
    return b.data;
}

QByteArray movieObjectBdmv(int titles)
{
    Bytes b;
    b.text("MOBJ0200", 8);
    b.u32(0);  // no extension data
    b.zeros(28);
    const int lenAt = b.size();
    b.u32(0);
    b.u32(0);
    b.u16(unsigned(titles));
    // An object takes 16 bytes, 4 of header and 12 for its command, so two titles give a length of
    // 4 + 2 + 32 = 38.
    for (int i = 0; i < titles; ++i) {
        b.u16(0x8000);  // resume intention
        b.u16(1);       // one command: play playlist i
        b.u32(0x22800000);
        b.u32(quint32(i));
        b.u32(0);
    }
    b.put32(lenAt, quint32(b.size() - lenAt - 4));
    return b.data;
}

// in/out are 45 kHz clip times; marks too.
QByteArray playlistMpls(const QString &clipId, quint32 in, quint32 out, const QVector<quint32> &marks,
                        unsigned videoPid, unsigned audioPid)
{
    Bytes b;
    b.text("MPLS0200", 8);
    const int listAt = b.size();
    b.u32(0);
    const int markAt = b.size();
    b.u32(0);
    b.u32(0);  // no extension data
    b.zeros(20);
    // AppInfoPlayList
    b.u32(14);
    b.u8(0);
    b.u8(1);  // sequential playback
    b.u16(0);
    b.zeros(8);  // user-operation mask
    b.u16(0x4000);
    b.put32(listAt, quint32(b.size()));
    const int playlistLenAt = b.size();
    b.u32(0);
    b.u16(0);
    b.u16(1);  // one play item
    b.u16(0);  // no sub path
    // PlayItem
    const int itemLenAt = b.size();
    b.u16(0);
    // The clip name field is five characters wide, so clipId must be that long, as in "00000".
    b.text(clipId.toLatin1().constData(), 5);
    b.text("M2TS", 4);
    b.u16(0x0001);  // connection condition 1
    b.u8(0);        // STC id
    b.u32(in);
    b.u32(out);
    b.zeros(8);  // user-operation mask
    b.u8(0);     // no random-access restriction
    b.u8(0);     // no still
    b.u16(0);
    // STN table
    const int stnLenAt = b.size();
    b.u16(0);
    b.u16(0);
    b.u8(1);  // video
    b.u8(1);  // audio
    b.zeros(6);
    b.zeros(4);
    // video stream: entry (type 1, PID), attributes (H.264, 1080i? no: 720p 25)
    b.u8(9);
    b.u8(1);
    b.u16(videoPid);
    b.zeros(6);
    // Length of the attributes: one byte of coding type, one of format and three more.
    b.u8(5);
    b.u8(0x1b);
    b.u8(0x53);  // 720p, 25 fps
    b.zeros(3);
    // audio stream
    b.u8(9);
    b.u8(1);
    b.u16(audioPid);
    b.zeros(6);
    b.u8(5);
    b.u8(0x81);  // AC-3
    b.u8(0x31);  // stereo, 48 kHz
    b.text("eng", 3);
    // The stream table closes the play item and the item closes the playlist, so all three lengths
    // end at this byte and must be filled in before the marks are appended. The first two fields
    // are 2 bytes wide and subtract 2, the last one 4.
    b.put16(stnLenAt, unsigned(b.size() - stnLenAt - 2));
    b.put16(itemLenAt, unsigned(b.size() - itemLenAt - 2));
    b.put32(playlistLenAt, quint32(b.size() - playlistLenAt - 4));
    // PlayListMark
    b.put32(markAt, quint32(b.size()));
    // Two bytes for the count and 14 for each mark, so three marks give 44.
    b.u32(quint32(2 + 14 * marks.size()));
    b.u16(unsigned(marks.size()));
    for (quint32 t : marks) {
        b.u8(0);
        b.u8(1);  // entry mark
        b.u16(0);
        b.u32(t);
        b.u16(0xffff);
        b.u32(0);
    }
    return b.data;
}

struct EntryPoint {
    quint64 pts90k;  // a video key frame
    quint32 spn;     // its source packet
};

// packets counts source packets of 192 bytes. start45 and end45 are 45 kHz times, while the
// entries hold 90 kHz ones.
QByteArray clipInfo(quint32 packets, quint32 start45, quint32 end45, unsigned videoPid, unsigned audioPid,
                    const QVector<EntryPoint> &entries)
{
    Bytes b;
    b.text("HDMV0200", 8);
    const int seqAt = b.size();
    b.u32(0);
    const int progAt = b.size();
    b.u32(0);
    const int cpiAt = b.size();
    b.u32(0);
    const int markAt = b.size();
    b.u32(0);
    b.u32(0);  // no extension data
    b.zeros(12);
    // ClipInfo
    const int infoLenAt = b.size();
    b.u32(0);
    b.u16(0);
    b.u8(1);  // AV stream
    b.u8(1);  // main TS of a movie
    b.u32(0);
    b.u32(48000000 / 8);  // recording rate, bytes/s
    b.u32(packets);
    b.zeros(128);
    b.u16(30);  // TS type info
    b.u8(0x80);
    b.text("HDMV", 4);
    b.zeros(25);
    b.put32(infoLenAt, quint32(b.size() - infoLenAt - 4));
    // SequenceInfo
    b.put32(seqAt, quint32(b.size()));
    const int seqLenAt = b.size();
    b.u32(0);
    b.u8(0);
    b.u8(1);  // one ATC sequence
    b.u32(0);
    b.u8(1);  // one STC sequence
    b.u8(0);
    b.u16(0x1001);  // PCR PID (video)
    b.u32(0);
    b.u32(start45);
    b.u32(end45);
    b.put32(seqLenAt, quint32(b.size() - seqLenAt - 4));
    // ProgramInfo
    b.put32(progAt, quint32(b.size()));
    const int progLenAt = b.size();
    b.u32(0);
    b.u8(0);
    b.u8(1);
    b.u32(0);
    b.u16(0x0100);  // PMT PID
    b.u8(2);
    b.u8(0);
    b.u16(videoPid);
    b.u8(5);
    b.u8(0x1b);
    b.u8(0x53);
    b.u8(0x30);
    b.zeros(2);
    b.u16(audioPid);
    b.u8(5);
    b.u8(0x81);
    b.u8(0x31);
    b.text("eng", 3);
    b.put32(progLenAt, quint32(b.size() - progLenAt - 4));
    // CPI: an entry-point map of the video key frames, one coarse and one
    // fine entry each; libbluray seeks through it.
    b.put32(cpiAt, quint32(b.size()));
    const int cpiLenAt = b.size();
    b.u32(0);
    b.u16(1);  // EP map
    const int mapAt = b.size();
    b.u8(0);
    b.u8(1);  // one stream
    b.u16(videoPid);
    const int n = entries.size();
    // 10 reserved bits, stream type 1 (4 bits), coarse count (16), fine count (18)
    const quint64 packed = (quint64(1) << 34) | (quint64(n) << 18) | quint64(n);
    // The 48 bits go out as 16 and 32. For three entries the high part is 4 and the low part
    // 0x000C0003.
    b.u16(unsigned(packed >> 32));
    b.u32(quint32(packed & 0xffffffffu));
    const int streamStartAt = b.size();
    b.u32(0);
    // Counted from the start of the map, not of the file: the fields up to here take 14 bytes.
    b.put32(streamStartAt, quint32(b.size() - mapAt));
    const int streamAt = b.size();
    // Counted from this field itself: with three entries the fine table comes 4 + 3 * 8 = 28 bytes
    // later.
    b.u32(quint32(4 + 8 * n));  // fine table offset
    for (int i = 0; i < n; ++i) {
        // The upper 18 bits give the matching fine entry, which is i because both tables run in
        // step. The lower 14 hold the time from bit 19 up: 576000, or 6.4 s, gives 1.
        b.u32((quint32(i) << 14) | quint32((entries[i].pts90k >> 19) & 0x3fff));
        // The coarse entry has the full packet number; the fine one below has room only for its
        // low 17 bits.
        b.u32(entries[i].spn);
    }
    Q_UNUSED(streamAt);
    for (int i = 0; i < n; ++i)
        b.u32((1u << 28) | (quint32((entries[i].pts90k >> 9) & 0x7ff) << 17) | (entries[i].spn & 0x1ffff));
    b.put32(cpiLenAt, quint32(b.size() - cpiLenAt - 4));
    b.put32(markAt, quint32(b.size()));
    // A clip mark section of length 0: chapters are kept in the playlist.
    b.u32(0);
    return b.data;
}

// Runs a program to its end, for at most 60 s. A program that cannot start, crashes, or returns a
// nonzero code gives false with its error output in error; out is filled on success only.
bool run(const QString &program, const QStringList &args, QByteArray *out, QString *error)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = program + ": " + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    if (out)
        *out = p.readAllStandardOutput();
    return true;
}

}

bool writeBlurayFixture(const QString &root, const QVector<BlurayFixtureClip> &clips, QString *error)
{
    const QString bdmv = root + "/BDMV";
    for (const char *sub : {"PLAYLIST", "CLIPINF", "STREAM", "BACKUP"})
        if (!QDir().mkpath(bdmv + "/" + sub)) {
            if (error)
                *error = "cannot create " + bdmv;
            return false;
        }
    // These go to ffmpeg as well as into the tables, because a player finds the streams by the
    // PIDs the tables name.
    const unsigned videoPid = 0x1011, audioPid = 0x1100;
    for (int i = 0; i < clips.size(); ++i) {
        const BlurayFixtureClip &clip = clips[i];
        const QString id = QString("%1").arg(i, 5, 10, QChar('0'));
        const QString m2ts = bdmv + "/STREAM/" + id + ".m2ts";
        const QString t = QString::number(clip.seconds);
        // Key frames come at least every 25 frames, so once a second, which gives the entry-point
        // map something to list. The M2TS mode writes the 192-byte packets that the divisions
        // below count on.
        if (!run("ffmpeg", {"-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                            "-f", "lavfi", "-i", "testsrc2=size=" + clip.size + ":rate=25:duration=" + t,
                            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + t,
                            "-c:v", "libx264", "-preset", "ultrafast", "-g", "25", "-pix_fmt", "yuv420p", "-c:a", "ac3", "-ac", "2",
                            "-f", "mpegts", "-mpegts_m2ts_mode", "1", "-mpegts_pmt_start_pid", "0x0100",
                            "-mpegts_start_pid", QString::number(videoPid), "-streamid", "0:" + QString::number(videoPid),
                            "-streamid", "1:" + QString::number(audioPid), m2ts},
                 nullptr, error))
            return false;
        QByteArray start;
        if (!run("ffprobe", {"-v", "error", "-show_entries", "format=start_time", "-of", "csv=p=0", m2ts}, &start, error))
            return false;
        // The stream need not start at 0: a start of 1.4 s gives 63000. Adding 0.5 rounds to the
        // nearest tick instead of cutting off.
        const quint32 in = quint32(start.trimmed().toDouble() * 45000.0 + 0.5);
        const quint32 out = in + quint32(clip.seconds * 45000.0 + 0.5);
        // The first mark is the start of the clip; chapter times count from there. With in at
        // 63000, a chapter at 2.5 s lands on 63000 + 112500 = 175500.
        QVector<quint32> marks{in};
        for (double s : clip.chapterStarts)
            marks << in + quint32(s * 45000.0 + 0.5);
        QByteArray keyLines;
        if (!run("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pts,pos,flags",
                             "-of", "csv=p=0", m2ts}, &keyLines, error))
            return false;
        QVector<EntryPoint> entries;
        for (const QByteArray &line : keyLines.split('\n')) {
            const QList<QByteArray> f = line.trimmed().split(',');
            // Keeps key frames only, and the short field count drops blank lines.
            // "126000,2304,K__" gives time 126000 and packet 2304 / 192 = 12.
            if (f.size() >= 3 && f[2].startsWith('K'))
                entries.push_back({f[0].toULongLong(), quint32(f[1].toULongLong() / 192)});
        }
        const quint32 packets = quint32(QFileInfo(m2ts).size() / 192);
        const QByteArray clpi = clipInfo(packets, in, out, videoPid, audioPid, entries);
        const QByteArray mpls = playlistMpls(id, in, out, marks, videoPid, audioPid);
        // Of the tables, only the clip information gets a copy under BACKUP.
        if (!writeFile(bdmv + "/CLIPINF/" + id + ".clpi", clpi) ||
            !writeFile(bdmv + "/BACKUP/" + id + ".clpi", clpi) ||
            !writeFile(bdmv + "/PLAYLIST/" + id + ".mpls", mpls)) {
            if (error)
                *error = "cannot write the tables of clip " + id;
            return false;
        }
    }
    // Written last, with one title and one movie object per clip, so the numbers match the
    // playlists made above.
    if (!writeFile(bdmv + "/index.bdmv", indexBdmv(clips.size())) ||
        !writeFile(bdmv + "/MovieObject.bdmv", movieObjectBdmv(clips.size()))) {
        if (error)
            *error = "cannot write index.bdmv";
        return false;
    }
    return true;
}
