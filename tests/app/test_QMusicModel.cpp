// The history's row record and table model: defaults, the column texts,
// one font for every cell, no check boxes, the base's answers elsewhere.
#include "app/QMusicChunk.h"
#include "app/QMusicModel.h"

#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Models here borrow their rows: setDatas() gets the address of a vector of raw pointers. Each
// test therefore declares the records' owner and the vector before the model, so that the model is
// destroyed first. Keep that order when adding tests.
class TestQMusicModel : public QObject
{
    Q_OBJECT

    static QStringList headers() { return {"Name", "Time", "Reslution", "Format", "File Size", ""}; }

private slots:
    void freshRecordDefaults()
    {
        QMusicChunk record;
        // An unset time is the largest 64-bit value, not 0, so code that shows or adds up times
        // has to tell it apart from a real one.
        QCOMPARE(record.GetAudioTime(), ~quint64(0));
        QCOMPARE(record.getTrackNumber(), 0u);
        QCOMPARE(record.getTrackCount(), 0u);
        QCOMPARE(record.getDiscNumber(), 0u);
        QCOMPARE(record.getDiscCount(), 0u);
        QVERIFY(!record.getDrmProtected());
        QVERIFY(!record.getIdentifyState());
        QCOMPARE(record.GetImageLen(), 0);
        for (const std::string& text :
             {record.GetFileSize(), record.GetFileSuffix(), record.GetFileName(), record.GetFilePath(),
              record.GetArtist(), record.getPlayTime(), record.getResolution(), record.getFormat(), record.GetImage(),
              record.getItemImage(), record.GetTitle()})
            QVERIFY(text.empty());
    }

    // The image text and length live in the record, reached through the base too.
    void imageOverridesAndExistence()
    {
        // Values are set through the base reference and read from the record, which works only if
        // both reach the same storage. The length of 42 does not match the nine characters of the
        // text, showing that it is stored as given and not worked out.
        QMusicChunk record;
        IBaseChunk& base = record;
        base.setImage("cover.png");
        base.SetImageLen(42);
        QCOMPARE(record.GetImage(), std::string("cover.png"));
        QCOMPARE(record.GetImageLen(), 42);

        QTemporaryDir dir;
        const QString path = dir.path() + QString::fromUtf8("/caf\xc3\xa9.mp4");
        // The path goes in as UTF-8 bytes. Asking before and after the file is created proves that
        // the answer comes from the disk each time and that the accented name is decoded properly;
        // an empty file is enough.
        record.SetFilePath(path.toUtf8().toStdString());
        QVERIFY(!record.getFileIsExist());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(record.getFileIsExist());
    }

    // Column 0 takes the title if there is one and the file name otherwise. The dot in
    // "clip.final" shows that the name is displayed whole, with nothing cut off as a suffix.
    void displayTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::newRow("no title: the file name") << ""
                                                 << "clip.final"
                                                 << "clip.final";
        QTest::newRow("a title wins") << "Holiday"
                                      << "clip"
                                      << "Holiday";
        QTest::newRow("accented UTF-8") << QString::fromUtf8("\xc3\x89t\xc3\xa9 \xc3\xa0 Paris") << "x"
                                        << QString::fromUtf8("\xc3\x89t\xc3\xa9 \xc3\xa0 Paris");
    }

    void displayTexts()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        auto* record = new QMusicChunk;
        // Owns the record through the base type, while the vector below holds the same pointer
        // without owning it.
        std::unique_ptr<IBaseChunk> owner(record);
        record->SetTitle(title.toUtf8().toStdString());
        record->SetFileName(fileName.toUtf8().toStdString());
        record->setPlayTime("00:00:05");
        record->SetResolution("320x240");
        record->SetFormat(QString::fromUtf8("MP4 \xc3\xa9").toUtf8().toStdString());
        record->SetFileSize("120 KB");
        std::vector<IBaseChunk*> rows{record};
        QMusicModel model;
        model.setHeaderList(headers());
        model.setDatas(&rows);
        QCOMPARE(model.data(model.index(0, 0)).toString(), name);
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("00:00:05"));
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("320x240"));
        QCOMPARE(model.data(model.index(0, 3)).toString(), QString::fromUtf8("MP4 \xc3\xa9"));
        QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("120 KB"));
        // The sixth column gives no value at all, which differs from an empty string.
        QVERIFY(!model.data(model.index(0, 5)).isValid());
    }

    void rolesOfEveryCell()
    {
        std::vector<std::unique_ptr<IBaseChunk>> owned;
        std::vector<IBaseChunk*> rows;
        for (int i = 0; i < 2; ++i) {
            owned.emplace_back(new QMusicChunk);
            // Together with column 0 being named the check column below, this sets up what the
            // base needs for a box. The missing box is then the model's doing and not a lack of
            // data.
            owned.back()->SetCheck(2);
            rows.push_back(owned.back().get());
        }
        QMusicModel model;
        model.setHeaderList(headers());
        model.setDatas(&rows);
        model.setCheckInColumn(0);
        // The size hint has to come back unchanged for each of the twelve cells.
        model.setItemSize(QSize(60, 27));
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 6; ++column) {
                const QModelIndex cell = model.index(row, column);
                const QFont font = model.data(cell, Qt::FontRole).value<QFont>();
                QCOMPARE(font.family(), QStringLiteral("Tahoma"));
                QCOMPARE(font.pixelSize(), 12);
                QCOMPARE(font.weight(), 50);
                // Not even the base's check column shows a box.
                QVERIFY(!model.data(cell, Qt::CheckStateRole).isValid());
                QCOMPARE(model.data(cell, Qt::SizeHintRole).toSize(), QSize(60, 27));
                // Both roles give the record as void*. A QVariant holding another pointer type
                // would yield null and fail, so a reader has to fetch void* first and cast it to
                // IBaseChunk* afterwards, the type it was stored from.
                QCOMPARE(model.data(cell, Qt::UserRole).value<void*>(), static_cast<void*>(rows[size_t(row)]));
                QCOMPARE(model.data(cell, QBaseDetailsModel::RecordRole).value<void*>(),
                         static_cast<void*>(rows[size_t(row)]));
            }
    }

    // An index without a record gets what the base model gives it.
    void nullRecordGivesTheBaseAnswer()
    {
        // The row exists but its pointer is null. Both models get the same headers and rows, so
        // any difference in an answer comes from the derived model failing to hand over to its
        // base.
        std::vector<IBaseChunk*> rows{nullptr};
        QMusicModel model;
        QBaseDetailsModel base;
        for (QBaseDetailsModel* m : {static_cast<QBaseDetailsModel*>(&model), &base}) {
            m->setHeaderList(headers());
            m->setDatas(&rows);
        }
        for (int role : {int(Qt::DisplayRole), int(Qt::FontRole), int(Qt::CheckStateRole), int(Qt::SizeHintRole),
                         int(Qt::UserRole), int(Qt::EditRole)})
            QCOMPARE(model.data(model.index(0, 0), role), base.data(base.index(0, 0), role));
    }

    void refreshDataSignalsOneCell()
    {
        std::unique_ptr<IBaseChunk> record(new QMusicChunk);
        std::vector<IBaseChunk*> rows{record.get()};
        QMusicModel model;
        model.setHeaderList(headers());
        model.setDatas(&rows);
        // Attached after setDatas(), so that signals from filling the model are not counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.refreshData(0, 3);
        QCOMPARE(changed.size(), 1);
        // Top left and bottom right are the same index: one cell is announced, not the row, which
        // spares views the repainting of its neighbours.
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 3));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(0, 3));
    }
};

// Runs on QCoreApplication alone, so no display is needed; a test that creates a widget would need
// QTEST_MAIN.
QTEST_GUILESS_MAIN(TestQMusicModel)
#include "test_QMusicModel.moc"
