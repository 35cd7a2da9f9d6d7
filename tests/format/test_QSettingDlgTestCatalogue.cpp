/*
 * Builds a three-profile catalogue as property list text, writes it to a temporary file and makes
 * it the profile reader for the whole process. The tests then show a profile in a fresh panel and
 * check its combos, the static record it fills and the quality it reports. The catalogue has to be
 * loaded in initTestCase before anything else asks for a reader. Since the record is shared
 * between dialogs, values from one test are still there when the next begins.
 */
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/format/SettingDlgSupport.h"

// The panel on a small catalogue of our own, loaded before anything asks
// for the shipped one: an automatic profile, an audio-only one, and one
// whose bit-rate list is long enough for packed indices to collide.
class TestQSettingDlgTestCatalogue : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Takes keys and values in turn. Values go in as ready markup, which is what lets dictionaries
    // and arrays nest, so plain text has to pass through str first; neither helper escapes XML
    // characters. For example {"id", str("9001")} gives
    // <dict><key>id</key><string>9001</string></dict>. A last key without a value is dropped by
    // the loop condition.
    static QString dict(const QStringList& pairs)
    {
        QString out = "<dict>";
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            out += "<key>" + pairs[i] + "</key>" + pairs[i + 1];
        return out + "</dict>";
    }
    static QString str(const QString& text) { return "<string>" + text + "</string>"; }
    // The low and high entries are written as a pair, and only when low is given. The frame rates
    // and sample rates below leave them out, so those lists offer nothing but a default.
    static QString values(const QString& supports, const QString& byDefault, const QString& low = QString(),
                          const QString& high = QString())
    {
        QStringList pairs{"supports", str(supports), "default", str(byDefault)};
        if (!low.isEmpty())
            pairs << "low" << str(low) << "high" << str(high);
        return dict(pairs);
    }
    static QString base(const QString& id, const QString& ext, bool automatic)
    {
        return dict({"title", str("Test " + id), "id", str(id), "ext", str(ext), "icon", str(id), "auto",
                     str(automatic ? "1" : "0")});
    }
    // The entries differ only in codec and channel count; bit rates and sample rates are the same
    // for all, with 192 as the high bit rate.
    static QString audioParams(const QString& fourcc, const QString& channel)
    {
        return dict({"fourcc", str(fourcc), "channel", str(channel), "audiobitrate",
                     values("64,128,192", "128", "64", "192"), "samplerate", values("44100,48000", "48000")});
    }

    static QString catalogue()
    {
        // Holds 100, 200 and so on up to 2000, so the entry at index i is (i + 1) * 100. Twenty
        // entries give indices up to 19, past the 16 at which packed values start to overlap.
        QStringList longList;
        for (int i = 1; i <= 20; ++i)
            longList << QString::number(i * 100);
        // The default size is listed second and has its own bit rates, so a test can tell the
        // default from the first entry: the high value is 2000 for 640*360 but 4000 for 1280*720.
        const QString autoProfile = dict(
            {"baseinfo", base("9001", "mp4", true), "videoencoders", values("H264,MP4V", "H264"), "resolution",
             values("1280*720,640*360", "640*360"), "videoparams",
             "<array>" +
                 dict({"fourcc", str("H264"), "resolution", str("640*360"), "videobitrate",
                       values("500,1000,2000", "1000", "500", "2000"), "framerate", values("25,30", "30")}) +
                 dict({"fourcc", str("H264"), "resolution", str("1280*720"), "videobitrate",
                       values("1000,2000,4000", "2000", "1000", "4000"), "framerate", values("25,30", "30")}) +
                 "</array>",
             "audioencoders", values("AAC,MP3", "AAC"), "channels", values("2,1", "2"), "audioparams",
             "<array>" + audioParams("AAC", "2") + audioParams("AAC", "1") + audioParams("MP3", "2") + "</array>"});
        // There are no video keys at all, and the default of 6 channels is not the first in its
        // list.
        const QString audioOnly = dict({"baseinfo", base("9002", "m4a", false), "audioencoders", values("AAC", "AAC"),
                                        "channels", values("2,6", "6"), "audioparams",
                                        "<array>" + audioParams("AAC", "2") + audioParams("AAC", "6") + "</array>"});
        const QString collide =
            dict({"baseinfo", base("9003", "mkv", false), "videoencoders", values("H264", "H264"), "resolution",
                  values("640*360", "640*360"), "videoparams",
                  "<array>" +
                      dict({"fourcc", str("H264"), "resolution", str("640*360"), "videobitrate",
                            values(longList.join(','), "300", "100", "200"), "framerate", values("24,25,30", "25")}) +
                      "</array>",
                  "audioencoders", values("AAC", "AAC"), "channels", values("2", "2"), "audioparams",
                  "<array>" + audioParams("AAC", "2") + "</array>"});
        // The category name in the first array is also the key under which its profiles stand.
        // Codec keys are four characters wide, so AAC and MP3 carry a trailing space here, though
        // the profiles name them without one.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" +
            dict({"Categories", "<array><string>Tests</string></array>", "Codecs",
                  dict({"H264", str("H.264 / AVC"), "MP4V", str("MPEG-4 Part 2"), "AAC ", str("AAC"), "MP3 ",
                        str("MP3")}),
                  "Tests", "<array>" + autoProfile + audioOnly + collide + "</array>"}) +
            "</plist>\n";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath("profiles_test.plist");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(catalogue().toUtf8());
        // Closing writes out the buffered text before the reader opens the path.
        file.close();
        // The reader is made once per process; every later call, the
        // panel's included, gets this one.
        QVERIFY(QPlistRead::getPlistRead(path.toStdString())->isLoaded());
        // Id 9003 with mkv comes from this catalogue, so the answer shows that the support helper
        // reads the same one.
        QCOMPARE(sd::normal()->getFormatInfoForKey("Tests", "9003", "ext"), std::string("mkv"));
        // The tests below don't set the mode themselves; they rely on this call.
        QSettingDlg::setFormatMode(false);
    }

    void automaticProfileTakesFirstItems()
    {
        QSettingDlg dlg;
        sd::show(dlg, "Tests", "9001");
        // The fill picks the defaults, behind the leading "Auto".
        QCOMPARE(dlg.m_cmbVideoEncoder->currentIndex(), 1);
        QCOMPARE(dlg.m_cmbResolution->currentText(), QString("640*360"));
        dlg.setVideoQuality(VideoQuality_HighQuality);
        for (QCustomComboBox* combo : sd::combosByName(dlg)) {
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(combo->currentText(), QString("Auto"));
        }
        dlg.setAttributeSetting();
        const AttributeSetting* s = QSettingDlg::m_attributeSetting;
        QCOMPARE(s->VEncoder, QString("H264"));
        QCOMPARE(s->VWidth, 0u);
        QCOMPARE(s->VFrameRate_fps, 30u);
        // With "Auto" chosen the record still gets definite rates, taken from the default size:
        // 2000 is the high value of 640*360, where 1280*720 would give 4000. The width alone stays
        // 0.
        QCOMPARE(s->VBitRate, 2000u);
        QCOMPARE(s->AEncoder, QString("AAC"));
        QCOMPARE(s->AChannel, 2u);
        QCOMPARE(s->ASampleRate, 48000u);
        QCOMPARE(s->ABitRate, 192u);
        QCOMPARE(s->fileFormat, QString("mp4"));
    }

    void audioOnlyProfile()
    {
        QSettingDlg dlg;
        sd::show(dlg, "Tests", "9002");
        QVERIFY(dlg.m_btnVideo->isHidden());
        QVERIFY(dlg.m_btnAudio->getCheckState());
        QVERIFY(dlg.m_cmbVideoEncoder->isHidden());
        QCOMPARE(dlg.m_cmbVideoEncoder->count(), 0);
        QCOMPARE(dlg.m_cmbChannel->currentText(), QString("5.1 Surround"));

        AttributeSetting* s = QSettingDlg::m_attributeSetting;
        // The record outlives each dialog, so it is spoilt first; the values checked below then
        // have to come from setAttributeSetting and not from an earlier test.
        sd::dirty(*s);
        dlg.setAttributeSetting();
        QVERIFY(s->bOnlyAudio);
        QCOMPARE(s->VCodecsId, 0xFFFFFFFFu);
        // The fields are unsigned, so one sum stands for four checks: it is 0 when each of them is
        // 0.
        QCOMPARE(s->VWidth + s->VHeight + s->VFrameRate_fps + s->VBitRate, 0u);
        QCOMPARE(s->VFrameRate_scale, 1001u);
        QCOMPARE(s->fileExtend, QString("m4a"));
        // Extension and container are separate fields: m4a is kept as the extension, while the
        // format becomes mp4.
        QCOMPARE(s->fileFormat, QString("mp4"));
        QCOMPARE(s->AChannel, 6u);
    }

    // Two different selections can pack into the same number, so the packed value alone can't
    // decide whether a preset is still in force. This test picks such a pair and expects the panel
    // to tell them apart.
    void collidingPackedValuesReadAsCustomized()
    {
        QSettingDlg dlg;
        sd::show(dlg, "Tests", "9003");
        dlg.setVideoQuality(VideoQuality_HighQuality);
        // In 24,25,30 the default 25 has index 1, and the high bit rate 200 has index 1 in the
        // long list. This profile is not automatic, so no "Auto" entry shifts the indices.
        QCOMPARE(dlg.m_cmbFrameRate->currentIndex(), 1);
        QCOMPARE(dlg.m_cmbVideoBitRate->currentIndex(), 1);
        int preset = 0;
        dlg.SaveCurrValue(preset);

        QSignalSpy changes(&dlg, &QSettingDlg::emitChangeText);
        QVERIFY(sd::chooseIndex(dlg.m_cmbFrameRate, 0));
        QVERIFY(sd::chooseIndex(dlg.m_cmbVideoBitRate, 17));
        int edited = 0;
        dlg.SaveCurrValue(edited);
        // One frame-rate step weighs as much as 16 bit-rate steps: the preset's 1 and 1 give 1 *
        // 16 + 1 = 17, and the edited 0 and 17 give 0 * 16 + 17 = 17.
        QCOMPARE(edited, preset);
        // One signal for each of the two choices; the second is sent when the packed values
        // already match, and still has to say customized.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).value<VideoQuality>(), VideoQuality_Customized);
        QCOMPARE(dlg.getChangeQuality(), VideoQuality_Customized);

        QVERIFY(sd::chooseIndex(dlg.m_cmbFrameRate, 1));
        QVERIFY(sd::chooseIndex(dlg.m_cmbVideoBitRate, 1));
        // The quality follows the current selection, so going back to the preset's indices
        // restores it.
        QCOMPARE(dlg.getChangeQuality(), VideoQuality_HighQuality);
    }

    void unknownProfileGivesEmptyDefaults()
    {
        // An id the catalogue does not hold answers with its id only: the
        // combos empty, the record reads empty defaults and nothing breaks.
        QSettingDlg dlg;
        FormatAllInfo* info = sd::normal()->GetFormatInfoForPlist("Tests", "4242", "", "", "", "");
        QVERIFY(info);
        dlg.setFormatInfoToCtrl(info);
        dlg.setVideoQuality(VideoQuality_SmallSize);
        dlg.setAttributeSetting();
        const AttributeSetting* s = QSettingDlg::m_attributeSetting;
        QCOMPARE(s->VCodecsId, 0xFFFFFFFFu);
        QCOMPARE(s->ACodecsId, 0xFFFFFFFFu);
        QCOMPARE(s->VBitRate, 0u);
        QCOMPARE(s->fileExtend, QString());

        // No category at all: the reader gives null, the record still builds.
        QSettingDlg empty;
        empty.setAttributeSetting();
        // s still points at the shared record, so it now shows what the second dialog wrote over
        // the first one's values.
        QCOMPARE(s->fileFormat, QString());
        QCOMPARE(s->VEncoder, QString());
    }
};

QTEST_MAIN(TestQSettingDlgTestCatalogue)
#include "test_QSettingDlgTestCatalogue.moc"
