// The editor's output preview on a 4:3 source converted at 1280x720: for
// each choice of Adjust -> Aspect Ratio the preview's picture has the shape
// the output displays (ffprobe), and the choice reaches the output.
#include "tests/ShotChecks.h"
#include "editor/QVideoEditingDlg.h"

#include "tests/MediaProbe.h"
#include "tests/TestMedia.h"
#include "tests/core/EngineMedia.h"
#include "tests/core/ReportLog.h"
#include "core/BqVideoConvertItem.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"
#include "editor/QMediaForm.h"
#include "editor/QVideoEditTag.h"
#include "editor/pages/QAdjustOperationForm.h"
#include "platform/jxcodec/libJXCodec.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Display aspect of the first video stream: width x SAR / height.
double displayAspect(const QString& path)
{
    const QJsonObject v = MediaProbe::streamsOf(path, "video").at(0).toObject();
    const QStringList sar = v.value("sample_aspect_ratio").toString().split(':');
    double ratio = 1;
    if (sar.size() == 2 && sar[0].toInt() > 0 && sar[1].toInt() > 0)
        ratio = sar[0].toDouble() / sar[1].toDouble();
    return v.value("height").toDouble() > 0 ? v.value("width").toDouble() * ratio / v.value("height").toDouble() : 0;
}

double shape(const QRect& r)
{
    return r.height() > 0 ? double(r.width()) / r.height() : 0;
}

bool near(double a, double b)
{
    return b > 0 && std::abs(a / b - 1) <= 0.01;
}

} // namespace

class TestQVideoEditingDlgShape : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_source;

    QString convert(const VEEditConfig& edit, const QString& name)
    {
        const QString target = m_dir.filePath(name);
        CAVEncodeParam param = EngineMedia::encodeParam();
        param.nWidth = 1280;
        param.nHeight = 720;
        param.editConfig = edit;
        ReportLog log;
        IAVConverter* c = CreateAVConverter();
        const bool started =
            c->StartConvert(m_source.toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback, false);
        const bool ended = started && log.waitForEnd(60);
        DestroyAVConverter(c);
        if (!ended || log.reports().isEmpty() || log.reports().last() != R(100, convertState_Finished))
            return QString();
        return target;
    }

    static void saveShot(QVideoEditingDlg& dlg, const QString& name)
    {
        QVERIFY(ShotChecks::saveFromScreen(&dlg, name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        // Bright everywhere, so the preview's bars are told from the picture.
        m_source = m_dir.filePath("four-three.mp4");
        QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=640x480:rate=25:duration=2", "-f", "lavfi", "-i",
                                   "sine=f=440:r=44100:d=2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                                   "yuv420p", "-c:a", "aac", "-shortest", m_source}));
    }

    void previewShowsTheOutputsShape_data()
    {
        QTest::addColumn<int>("choice");   // the combo's index
        QTest::addColumn<double>("shown"); // the output's display aspect
        // The source's own shape, in wider pixels; every set aspect fills
        // the frame's 16:9 (padded or stretched).
        QTest::newRow("Original Display") << 0 << 4.0 / 3;
        QTest::newRow("Original Resolution") << 1 << 16.0 / 9;
        QTest::newRow("Full Screen") << 2 << 16.0 / 9;
        QTest::newRow("16:9") << 3 << 16.0 / 9;
        QTest::newRow("4:3") << 4 << 16.0 / 9;
        QTest::newRow("Pan Scan") << 5 << 16.0 / 9;
    }

    void previewShowsTheOutputsShape()
    {
        QFETCH(int, choice);
        QFETCH(double, shown);
        BqVideoConvertItem item;
        QString source = m_source;
        QVERIFY(item.setVideoPath(&source, 0, false));
        QVideoEditingDlg dlg;
        // The list hands the editor the profile's size.
        dlg.setVideoFile(item.getFilePath(), 1280, 720);
        dlg.setEditConfig(item.m_editConfig);
        dlg.move(40, 30);
        dlg.show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        dlg.editTag()->setSelectedTag(1);
        QAdjustOperationForm* adjust = dlg.adjustPage();
        QVERIFY(adjust && adjust->isVisible());
        if (choice == 0)
            adjust->m_cbbAspectRatio->setCurrentIndex(3); // from elsewhere back to the default
        adjust->m_cbbAspectRatio->setCurrentIndex(choice);

        dlg.onOK();
        VEEditConfig edit;
        dlg.getEditConfig(edit);
        const QString out = convert(edit, QString("aspect-%1.mp4").arg(choice));
        QVERIFY(!out.isEmpty());
        const double written = displayAspect(out);
        QVERIFY2(near(written, shown), qPrintable(QString("the output displays %1").arg(written)));

        QMediaElementWindow* preview = dlg.mediaForm()->previewWindow();
        QTRY_VERIFY2_WITH_TIMEOUT(near(shape(preview->getVideoElementRect()), written),
                                  qPrintable(QString("preview %1x%2, output %3")
                                                 .arg(preview->getVideoElementRect().width())
                                                 .arg(preview->getVideoElementRect().height())
                                                 .arg(written)),
                                  5000);
        // The picture fills the rectangle: no bars of the window's own inside it.
        const QRect r = preview->getVideoElementRect();
        QVERIFY(r.width() <= preview->width() && r.height() <= preview->height());
        if (choice == 0 || choice == 4) {
            QTest::qWait(300); // the picture after the choice reaches the view
            saveShot(dlg, QString("QVideoEditingDlg_aspect_%1.png").arg(choice == 0 ? "source" : "4x3"));
        }
    }
};

QTEST_MAIN(TestQVideoEditingDlgShape)
#include "test_QVideoEditingDlgShape.moc"
