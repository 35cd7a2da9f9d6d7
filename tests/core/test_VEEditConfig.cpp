/*
 * Checks the default values of VEEditConfig and the ownership of its equaliser arrays. One builder
 * fills a record with changed values; a table of defaults is then checked against both a newly
 * constructed record and that filled record after reset(), so construction and reset() must agree.
 * Separate tests cover the lists that reset() leaves alone, and copying and self-assignment, where
 * each record must own its band arrays. A new field needs a value in the builder as well as a row
 * in the table, or a reset() that forgets it goes unnoticed.
 */
#include <QtTest>

#include "core/VEEditConfig.h"

namespace {

// A record with every field away from its default, lists filled.
VEEditConfig dirtyConfig()
{
    VEEditConfig c;
    c.trimStart = 5;
    c.trimEnd = 9;
    c.crop.aspectMode = 3;
    c.crop.cropMode = 1;
    c.crop.aspectWidth = 16;
    c.crop.aspectHeight = 9;
    c.crop.editorValueB = 7;
    c.crop.rotation = 90;
    c.crop.mirror = 1;
    // padEnabled and the image's loop default to 1, so 0 is the changed value for them.
    c.crop.padEnabled = 0;
    c.crop.padColour = 0xFF112233;
    c.crop.cropRect = {0.1, 0.2, 0.5, 0.6};
    c.crop.panScanRect = {0.3, 0.3, 0.3, 0.3};
    c.videoEffect = {10, 2, 150, 120, 30};
    // The three layers share one type and get the same values, so the table can check them in one
    // loop.
    for (VEWatermarkSettings* w : {&c.watermark, &c.effectOverlay, &c.frameOverlay}) {
        w->text.text = "hello";
        w->text.size = 40;
        w->text.colour = 0x12345678;
        w->text.font = "@Sans";
        w->image.image = "/tmp/logo.png";
        w->image.mixMode = 3;
        w->image.sizeW = 0.25;
        w->image.loop = 0;
        w->entryIndex = 4;
    }
    c.subtitleInfo.index = 2;
    c.subtitleInfo.file = "a.srt";
    c.subtitleItems.append(VESubltItemInfo{"English", ""});
    VEChapterItem ch;
    ch.index = 0;
    ch.title = "Intro";
    c.chapters.append(ch);
    c.subtitleStyle.size = 30;
    c.subtitleStyle.marginV = 0.2;
    c.audioBackground.file = "music.mp3";
    c.audioBackground.volume = 50;
    c.audio.volume = 150;
    c.audio.speed = 200;
    c.audio.rate = 50;
    // f and g die when this function returns, so setBands() must copy both bands. selfAssignment()
    // reads 1000 and -3 back later.
    const double f[] = {100, 1000};
    const double g[] = {3, -3};
    c.audio.equalizer.setBands(f, g, 2);
    c.audioList << "English(aac)";
    c.audioTags.title = "T";
    c.audioTags.cover = "bytes";
    c.audioTags.flags[2] = 1;
    c.outputWidth = 1280;
    c.outputHeight = 720;
    c.m_bEditorFlag = 1;
    c.m_bLossless = 1;
    c.m_fileFormat = "mov";
    c.discSource = 1;
    c.programInfo.ProgramIndex = 2;
    // The two types have different defaults, 0 for audioType and -1 for subtlType, so -1 counts as
    // changed only for the first.
    c.programInfo.audioType = -1;
    c.programInfo.subtlType = -3;
    c.programInfo.subtitleFile = "x.srt";
    EVSubtitleTrack st;
    st.bSelected = true;
    c.subtitleTracks.append(st);
    EVAudioTrack at;
    at.bSelected = true;
    c.audioTracks.append(at);
    return c;
}

} // namespace

class TestVEEditConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void resetKeepsSourceLists();
    void copyIsDeep();
    void selfAssignment();
};

void TestVEEditConfig::defaults_data()
{
    QTest::addColumn<bool>("afterReset");
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");

    // The rows hold copies of the values inside QVariant, so both records may go away before
    // defaults() runs.
    const VEEditConfig constructed;
    VEEditConfig reset = dirtyConfig();
    reset.reset();

    // Adds the full table twice, for example as "new: trimStart" and "reset: trimStart", so a
    // failure tells whether construction or reset() is at fault.
    for (bool afterReset : {false, true}) {
        const VEEditConfig& c = afterReset ? reset : constructed;
        const char* tag = afterReset ? "reset" : "new";
        // addRow() formats the name into storage of its own, so temporaries such as n + " text"
        // can be passed.
        auto row = [&](const char* name, const QVariant& actual, const QVariant& expected) {
            QTest::addRow("%s: %s", tag, name) << afterReset << actual << expected;
        };
        row("trimStart", qulonglong(c.trimStart), qulonglong(0));
        row("trimEnd", qulonglong(c.trimEnd), qulonglong(0));
        row("aspectMode", c.crop.aspectMode, 0);
        row("cropMode", c.crop.cropMode, 0);
        // QSize, QPoint and QRectF only serve as carriers in these rows: each packs two or four
        // fields into a single value.
        row("aspect pair", QSize(c.crop.aspectWidth, c.crop.aspectHeight), QSize(0, 0));
        row("crop editor values", QPoint(c.crop.editorValueA, c.crop.editorValueB), QPoint(0, 1));
        row("rotation", c.crop.rotation, 0);
        row("mirror", c.crop.mirror, 0);
        row("padEnabled", c.crop.padEnabled, 1);
        row("padColour", c.crop.padColour, 0xFF000000u);
        row("cropRect", QRectF(c.crop.cropRect.x, c.crop.cropRect.y, c.crop.cropRect.width, c.crop.cropRect.height),
            QRectF(0, 0, 1, 1));
        row("panScanRect",
            QRectF(c.crop.panScanRect.x, c.crop.panScanRect.y, c.crop.panScanRect.width, c.crop.panScanRect.height),
            QRectF(0, 0, 1, 1));
        // Saturation and contrast rest at 100, the other values at 0. The expected list has to
        // follow the order of the actual one, as entries are compared by position.
        row("effect",
            QVariantList{c.videoEffect.brightness, c.videoEffect.editorValue, c.videoEffect.saturation,
                         c.videoEffect.contrast, c.videoEffect.hue},
            QVariantList{0, 0, 100, 100, 0});
        const VEWatermarkSettings* layers[] = {&c.watermark, &c.effectOverlay, &c.frameOverlay};
        for (int i = 0; i < 3; ++i) {
            const VEWatermarkTextSettings& t = layers[i]->text;
            const VEWatermarkImageSettings& m = layers[i]->image;
            // Layer 0 is the watermark, 1 the effect overlay and 2 the frame overlay, in the order
            // of the array above.
            const QByteArray n = "layer " + QByteArray::number(i);
            row(n + " text", QString::fromStdString(t.text), QString());
            row(n + " text look",
                QVariantList{t.alpha, t.angle, t.scaleX, t.scaleY, t.posX, t.posY, t.border, t.topmost,
                             QString::fromStdString(t.font), t.size, t.bold, t.italic, t.underline, t.strikeout},
                QVariantList{255, 0, 100, 100, 0.0, 0.0, 1, 1, QString(), 28, 0, 0, 0, 0});
            row(n + " text colours",
                QVariantList{t.colour, t.shadowColour, t.outlineColour, t.shadowOffset, t.outlineSize},
                QVariantList{0xFFFFFFFFu, 0x80000000u, 0xFF000000u, 0.5, 1.0});
            row(n + " text times", QVariantList{qulonglong(t.showStart), qulonglong(t.showEnd), t.spacingH, t.spacingV},
                QVariantList{qulonglong(0), qulonglong(0), 0.0, 0.0});
            row(n + " image", QString::fromStdString(m.image), QString());
            row(n + " image look",
                QVariantList{m.loop, m.angle, m.alpha, m.scaleX, m.scaleY, m.posX, m.posY, m.border,
                             QString::fromStdString(m.mask), m.mirror},
                QVariantList{1, 0, 255, 100, 100, 0.0, 0.0, 1, QString(), 0});
            row(n + " image editor values",
                QVariantList{m.editorValueA, m.editorValueB, m.editorValueC, m.editorValueD, m.editorValueE},
                QVariantList{0, 0, 100, 100, 0});
            // The effect overlay blends in mode 1; the effect and frame
            // overlays cover the frame, the user's image keeps its own size.
            row(n + " mixMode", m.mixMode, i == 1 ? 1 : 0);
            // Applies to sizeW and sizeH. The builder sets sizeW to 0.25 on all three layers, so
            // reset() must bring back 0.0 on layer 0 and 1.0 on layers 1 and 2.
            const double size = i == 0 ? 0.0 : 1.0;
            row(n + " image crop and size",
                QVariantList{m.imageCrop.x, m.imageCrop.y, m.imageCrop.width, m.imageCrop.height, m.sizeW, m.sizeH},
                QVariantList{0.0, 0.0, 1.0, 1.0, size, size});
            row(n + " trailing", QPoint(layers[i]->editorValue, layers[i]->entryIndex), QPoint(0, 0));
        }
        row("subtitleInfo",
            QVariantList{c.subtitleInfo.valueA, c.subtitleInfo.valueB, c.subtitleInfo.audioIndex,
                         c.subtitleInfo.subtitleChoice, c.subtitleInfo.subtitleCount, c.subtitleInfo.index,
                         QString::fromStdString(c.subtitleInfo.file)},
            QVariantList{0, 0, 0, 0, 0, -1, QString()});
        const VESubtitleSettings& s = c.subtitleStyle;
        row("subtitle style",
            QVariantList{s.alpha,  s.scaleX,       s.scaleY,        qlonglong(s.delay), QString::fromStdString(s.font),
                         s.size,   s.bold,         s.italic,        s.underline,        s.strikeout,
                         s.colour, s.shadowColour, s.outlineColour, s.shadowOffset,     s.outlineSize,
                         s.align,  s.spacingH,     s.spacingV,      s.marginH,          s.marginV},
            QVariantList{255,         100,         100,         qlonglong(0), QString(), 18, 0,   0,   0,    0,
                         0xFFFFFFFFu, 0x80000000u, 0xFF000000u, 0.5,          1.0,       0,  0.0, 0.0, 0.05, 0.05});
        const VEAudioBackgroundSettings& b = c.audioBackground;
        // The four times are added into one value, so a single non-zero time is enough to fail the
        // row.
        row("background music",
            QVariantList{QString::fromStdString(b.file), b.mixMode, b.loop, b.volume, b.weight,
                         qulonglong(b.showStart + b.showEnd + b.splitStart + b.splitEnd)},
            QVariantList{QString(), 0, 1, 100, 50, qulonglong(0)});
        row("audio", QVariantList{c.audio.volume, c.audio.speed, c.audio.rate, c.audio.effectIndex},
            QVariantList{100, 100, 100, 0});
        // The builder had set two bands; after reset() the count must be 0 and both pointers null.
        // The pointers go in as comparisons with nullptr, since only their being null matters.
        row("equaliser",
            QVariantList{c.audio.equalizer.count, c.audio.equalizer.frequencies == nullptr,
                         c.audio.equalizer.gains == nullptr},
            QVariantList{0, true, true});
        // Joining the tags gives an empty string only if each one is empty. With the builder's
        // title and cover left over, the row would show "Tbytes".
        row("tags empty",
            QString::fromStdString(c.audioTags.title + c.audioTags.artist + c.audioTags.albumArtist +
                                   c.audioTags.composer + c.audioTags.album + c.audioTags.genre + c.audioTags.disc +
                                   c.audioTags.track + c.audioTags.year + c.audioTags.date + c.audioTags.grouping +
                                   c.audioTags.comment + c.audioTags.copyright + c.audioTags.cover),
            QString());
        row("tag flags",
            QVariantList{c.audioTags.flags[0], c.audioTags.flags[1], c.audioTags.flags[2], c.audioTags.flags[3],
                         c.audioTags.flags[4]},
            QVariantList{0, 0, 0, 0, 0});
        row("output size", QSize(c.outputWidth, c.outputHeight), QSize(0, 0));
        row("flags", QVariantList{c.m_bEditorFlag, c.m_bLossless, c.discSource}, QVariantList{0, 0, 0});
        row("m_fileFormat", c.m_fileFormat, QString());
        row("programInfo",
            QVariantList{c.programInfo.ProgramIndex, c.programInfo.audioType, c.programInfo.audioIndex,
                         c.programInfo.subtlIndex, c.programInfo.subtitleCount, c.programInfo.subtlType,
                         QString::fromStdString(c.programInfo.subtitleFile)},
            QVariantList{0, 0, 0, 0, 0, -1, QString()});
        // Unlike the lists in resetKeepsSourceLists(), the two track lists, given one entry each
        // by the builder, must be emptied.
        row("track lists", QPoint(c.subtitleTracks.size(), c.audioTracks.size()), QPoint(0, 0));
    }
}

void TestVEEditConfig::defaults()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual, expected);
}

void TestVEEditConfig::resetKeepsSourceLists()
{
    VEEditConfig c = dirtyConfig();
    c.reset();
    // The one entry put in by the builder must still be there with its text, not just a list of
    // the right size.
    QCOMPARE(c.subtitleItems.size(), 1);
    QCOMPARE(QString::fromStdString(c.subtitleItems.at(0).name), QString("English"));
    QCOMPARE(c.chapters.size(), 1);
    QCOMPARE(QString::fromStdString(c.chapters.at(0).title), QString("Intro"));
    QCOMPARE(c.audioList, QStringList{"English(aac)"});

    // A new record starts with these lists empty, so what was found above came through reset().
    const VEEditConfig constructed;
    QVERIFY(constructed.subtitleItems.isEmpty());
    QVERIFY(constructed.chapters.isEmpty());
    QVERIFY(constructed.audioList.isEmpty());
}

void TestVEEditConfig::copyIsDeep()
{
    VEEditConfig first;
    const double f[] = {60, 250, 1000, 4000, 12000};
    const double g[] = {1, 2, 3, 4, 5};
    first.audio.equalizer.setBands(f, g, 5);

    VEEditConfig copy(first);
    // Compares addresses: equal pointers would mean that two records share one array.
    QVERIFY(copy.audio.equalizer.gains != first.audio.equalizer.gains);
    // Changing band 2 of the copy from 3 to -12 must leave the source at 3.
    copy.audio.equalizer.gains[2] = -12;
    QCOMPARE(first.audio.equalizer.gains[2], 3.0);

    // Constructed first and assigned afterwards, so this goes through the assignment operator; an
    // initialiser would use the copy constructor again.
    VEEditConfig assigned;
    assigned = first;
    assigned.audio.equalizer.frequencies[0] = 1;
    QCOMPARE(first.audio.equalizer.frequencies[0], 60.0);

    // Resetting or destroying a copy frees only its own arrays.
    copy.reset();
    QCOMPARE(copy.audio.equalizer.count, 0);
    {
        // Destroyed at the closing brace. If its destructor freed arrays shared with first, the
        // gains read below would be freed memory.
        VEEditConfig shortLived(first);
    }
    QCOMPARE(first.audio.equalizer.count, 5);
    QCOMPARE(first.audio.equalizer.gains[4], 5.0);
}

void TestVEEditConfig::selfAssignment()
{
    VEEditConfig c = dirtyConfig();
    // Both sides of the assignment are the same object. An operator that frees the old bands
    // before copying would lose the very data it is about to read, so the builder's two bands are
    // checked afterwards.
    VEEditConfig& alias = c;
    c = alias;
    QCOMPARE(c.audio.equalizer.count, 2);
    QCOMPARE(c.audio.equalizer.gains[1], -3.0);
    QCOMPARE(c.audio.equalizer.frequencies[1], 1000.0);
    QCOMPARE(c.m_fileFormat, QString("mov"));
}

QTEST_GUILESS_MAIN(TestVEEditConfig)
#include "test_VEEditConfig.moc"
