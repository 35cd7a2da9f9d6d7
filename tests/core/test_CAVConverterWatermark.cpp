/*
 * Converts a black clip with a white logo laid over it, then decodes one frame to grey and
 * measures the rectangle its bright pixels span. As the rest of the picture is black, that
 * rectangle is the overlay as drawn. initTestCase makes the clip and the logo once, and the tests
 * differ only in the edit record they pass to convert.
 */
#include <QtTest>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "tests/core/EngineMedia.h"
#include "tests/core/ReportLog.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"
#include "core/VEEditConfig.h"

// Overlays of the edit record as a real conversion draws them.

using namespace EngineMedia;

namespace {

// The pixels of the picture at 1 s whose luma is above half, as one rectangle.
QRect brightArea(const QString& path, const QSize& size)
{
    // One byte per pixel, so a 640x360 frame must give exactly 230400 bytes. Any other size is
    // treated as a failed decode, which also keeps the indexing below in range.
    QByteArray gray;
    if (!TestMedia::ffmpeg({"-ss", "1", "-i", path, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "gray", "-"},
                           &gray) ||
        gray.size() != size.width() * size.height())
        return QRect(-1, -1, 0, 0);
    // Starts as a null rectangle, which a union ignores, so the first bright pixel sets it. A
    // frame with none returns it unchanged, distinct from the -1, -1 of a failed decode.
    QRect r;
    // The cast to uchar matters where char is signed, as white would read as -1 there.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (uchar(gray.at(y * size.width() + x)) > 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestCAVConverterWatermark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void userImageKeepsItsOwnSize();
    void overlaysCoverTheFrame();

private:
    QString convert(const VEEditConfig& edit, const char* name);

    QTemporaryDir m_dir;
    QString m_clip;
    QString m_logo;
};

void TestCAVConverterWatermark::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath("black.mp4");
    QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "color=c=black:s=640x360:r=25:d=2", "-f", "lavfi", "-i",
                               "anullsrc=r=44100:cl=stereo", "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                               "-c:a", "aac", "-shortest", m_clip}));
    m_logo = m_dir.filePath("logo.png");
    QImage logo(64, 32, QImage::Format_ARGB32);
    logo.fill(Qt::white);
    QVERIFY(logo.save(m_logo));
}

// Returns the path of the finished file, or an empty string if the job did not start, did not end
// in time or ended other than at 100 % Finished.
QString TestCAVConverterWatermark::convert(const VEEditConfig& edit, const char* name)
{
    const QString target = m_dir.filePath(QLatin1String(name));
    CAVEncodeParam param = encodeParam();
    param.editConfig = edit;
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    const bool started = c->StartConvert(m_clip.toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback, false);
    // The wait is skipped after a failed start, which would otherwise cost the full 60 s.
    const bool ended = started && log.waitForEnd(60);
    DestroyAVConverter(c);
    if (!ended || log.reports().isEmpty() || log.reports().last() != R(100, convertState_Finished))
        return QString();
    return target;
}

void TestCAVConverterWatermark::userImageKeepsItsOwnSize()
{
    // A logo chosen on the watermark page, the rest of the layer as the
    // editor leaves it.
    VEEditConfig edit;
    edit.watermark.image.image = m_logo.toStdString();
    // Positions are fractions of the frame for the top left corner: 0.25 of 640 is 160 and 0.25 of
    // 360 is 90.
    edit.watermark.image.posX = 0.25;
    edit.watermark.image.posY = 0.25;
    const QString out = convert(edit, "logo.mp4");
    QVERIFY(!out.isEmpty());
    const QRect drawn = brightArea(out, QSize(640, 360));
    // The encoder blurs an edge by a pixel at most.
    QVERIFY2(qAbs(drawn.x() - 160) <= 1 && qAbs(drawn.y() - 90) <= 1 && qAbs(drawn.width() - 64) <= 2 &&
                 qAbs(drawn.height() - 32) <= 2,
             qPrintable(QString("%1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
}

void TestCAVConverterWatermark::overlaysCoverTheFrame()
{
    for (int layer : {1, 2}) {
        VEEditConfig edit;
        // A reference into edit, so the image set through it is part of the record passed to
        // convert.
        VEWatermarkSettings& overlay = layer == 1 ? edit.effectOverlay : edit.frameOverlay;
        overlay.image.image = m_logo.toStdString();
        const QString out = convert(edit, layer == 1 ? "effect.mp4" : "frame.mp4");
        QVERIFY(!out.isEmpty());
        // The 64x32 logo has to fill the frame, stretched 10 times across and 11.25 times down, so
        // its proportions are not kept.
        QCOMPARE(brightArea(out, QSize(640, 360)), QRect(0, 0, 640, 360));
    }
}

QTEST_MAIN(TestCAVConverterWatermark)
#include "test_CAVConverterWatermark.moc"
