/*
 * Checks the defaults of a new encode record and that its copies are independent, above all in the
 * format string, which is held through a raw pointer.
 */
#include <QtTest>

#include "core/CAVEncodeParam.h"

class TestCAVEncodeParam : public QObject
{
    Q_OBJECT

private slots:
    void newRecordIsClear();
    void copyOwnsItsFields();
};

void TestCAVEncodeParam::newRecordIsClear()
{
    CAVEncodeParam p;
    QVERIFY(p.szFormat == nullptr);
    QCOMPARE(p.nDuration, quint64(0));
    QVERIFY(p.strOption.empty());
    // These two defaults are not zero, so clearing the whole record to zero bytes would break
    // them.
    QCOMPARE(p.editConfig.crop.padEnabled, 1);
    QCOMPARE(p.editConfig.programInfo.subtlType, -1);
}

void TestCAVEncodeParam::copyOwnsItsFields()
{
    // On the heap so that it can be deleted while the copy lives on.
    auto* source = new CAVEncodeParam;
    source->setFormat("mp4");
    source->nVideoCodecId = 28;
    source->nAudioCodecId = 0x15002;
    source->nWidth = 640;
    source->nHeight = 360;
    source->nStartTime = 2000000;
    source->nDuration = 6000000;
    source->bLossless = 1;
    source->strOption = "x";
    const double f[] = {100};
    const double g[] = {6};
    source->editConfig.audio.equalizer.setBands(f, g, 1);

    CAVEncodeParam copy;
    copy = *source;
    // Equal pointers would leave the copy with freed memory after the delete below.
    QVERIFY(copy.szFormat != source->szFormat);
    // The engine keeps its copy after the driver has deleted the original.
    delete source;
    QCOMPARE(QByteArray(copy.szFormat), QByteArray("mp4"));
    QCOMPARE(copy.nVideoCodecId, 28u);
    QCOMPARE(copy.nAudioCodecId, 0x15002u);
    QCOMPARE(copy.nWidth * copy.nHeight, 640u * 360u);
    QCOMPARE(copy.nStartTime, quint64(2000000));
    QCOMPARE(copy.nDuration, quint64(6000000));
    QCOMPARE(copy.bLossless, quint8(1));
    QCOMPARE(QString::fromStdString(copy.strOption), QString("x"));
    QCOMPARE(copy.editConfig.audio.equalizer.gains[0], 6.0);

    // Covers the copy constructor, which is separate from the assignment above; clearing this copy
    // must leave the other's string alone.
    CAVEncodeParam second(copy);
    second.setFormat(nullptr);
    QCOMPARE(QByteArray(copy.szFormat), QByteArray("mp4"));
    // Self-assignment: an operator that freed its string before copying would lose it here.
    CAVEncodeParam& alias = copy;
    copy = alias;
    QCOMPARE(QByteArray(copy.szFormat), QByteArray("mp4"));
}

QTEST_GUILESS_MAIN(TestCAVEncodeParam)
#include "test_CAVEncodeParam.moc"
