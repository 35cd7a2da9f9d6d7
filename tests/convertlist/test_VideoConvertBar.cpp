/*
 * Binds row widgets to items made from small media files, drives them with synthetic events and
 * checks both the widgets and the choices stored in the item. The item list and the output mode
 * are shared by the whole process, so cleanup empties the list and returns to encoding mode after
 * each test. Tests that need a listed item mostly get their row from boundRow, which keeps it
 * alive in m_rows; many others use an unbound row on the stack. The order of signals is checked
 * through the list of names that record fills.
 */
#include <QCryptographicHash>
#include <QDrag>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "tests/convertlist/VideoConvertBarSupport.h"
#include "convertlist/VideoConvertBar.h"
#include "toolkit_b/controls/QComboboxCheckbox.h"
#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "platform/jxcodec/libJXCodec.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/controls/SkinImageCache.h"
#include "convertlist/QConvertBarManager.h"
#include "common/FreedMemory.h"
#include <QVBoxLayout>

#include <QListWidget>

// The list row bound to real items of the process-wide list: its texts,
// thumbnail cache, conversion states, track lists, renaming, mouse signals
// and drag reorder.
class TestVideoConvertBar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_silent;  // no audio stream
    QString m_clipMov; // clip.mov
    QString m_dotted;  // clip.final.mov
    // Owns the rows until cleanup clears them, so the raw pointers a test holds stay valid to its
    // end. Growth of the vector moves the unique_ptrs, not the widgets.
    std::vector<std::unique_ptr<VideoConvertBar>> m_rows;

    // Adds the file to the list, binds a new row to the resulting item and returns the row, which
    // m_rows owns. Failure is reported as null and each caller checks it, because QVERIFY contains
    // a plain return and does not compile in a function with a result.
    VideoConvertBar* boundRow(const QString& path)
    {
        BqVideoConvertItem* item = rows::add(path);
        if (!item)
            return nullptr;
        m_rows.push_back(std::make_unique<VideoConvertBar>());
        VideoConvertBar* row = m_rows.back().get();
        row->resize(900, 71);
        row->setVideoItemInfo(item);
        return row;
    }

    static QStringList texts(const QCheckboxCombobox* combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }

    // Ticks by entry position. In high-speed mode the fixture's audio box reads No Audio, All
    // Audio, track 0, track 1, so {false, true, true, true} means that all but the "No" entry is
    // ticked.
    static QList<bool> checks(const QCheckboxCombobox* combo)
    {
        QList<bool> list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemCheckState(i);
        return list;
    }

    // Every signal of the row, by name, in the order they came.
    static std::shared_ptr<QStringList> record(VideoConvertBar* row)
    {
        // The connected lambdas hold copies of this pointer, so the list lives as long as either
        // the row's connections or the caller's copy.
        auto seen = std::make_shared<QStringList>();
        // Makes one slot per signal. Keeping the bare char pointer is enough because the names
        // passed in are string literals, which live as long as the program.
        auto note = [seen](const char* name) { return [seen, name] { *seen << name; }; };
        QObject::connect(row, &VideoConvertBar::emitMousePress, note("press"));
        QObject::connect(row, &VideoConvertBar::emitMouseEnter, note("enter"));
        QObject::connect(row, &VideoConvertBar::emitMouseRelease, note("release"));
        QObject::connect(row, &VideoConvertBar::emitMouseShiftPress, note("shift"));
        QObject::connect(row, &VideoConvertBar::emitMouseCtrlPress, note("ctrl"));
        QObject::connect(row, &VideoConvertBar::emitMouseDoublePress, note("double"));
        QObject::connect(row, &VideoConvertBar::emitDelete, note("delete"));
        QObject::connect(row, &VideoConvertBar::emitEdit, note("edit"));
        QObject::connect(row, &VideoConvertBar::emitPlayer, note("player"));
        QObject::connect(row, &VideoConvertBar::emitshowTreeMenu, note("menu"));
        // This signal is noted with its numbers: "insert 0 1 2" reads as from row 0, to row 1,
        // drag state 2, the lower half of the target.
        QObject::connect(row, &VideoConvertBar::emitFromInsertTo, [seen](int from, int to, QDragMouseState state) {
            *seen << QString("insert %1 %2 %3").arg(from).arg(to).arg(int(state));
        });
        return seen;
    }

    // Drag events go straight to the row: outside a real drag the
    // application hands them to no widget.
    static void deliver(QWidget* row, QEvent* event) { static_cast<QObject*>(row)->event(event); }

    // Builds what a dragged row carries: the private format marks it as a row and the text holds
    // the source index in decimal. The caller owns the result.
    static QMimeData* rowDrag(int from)
    {
        auto* mime = new QMimeData;
        mime->setData("application/x-dnditemdata", QByteArray("picture"));
        mime->setText(QString::number(from));
        return mime;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        // Registering the type under its name lets signals carry it through queued connections and
        // lets QVariant hold it.
        qRegisterMetaType<QDragMouseState>("QDragMouseState");
        QVERIFY(QFile::exists(TestMedia::fixture("multi.mkv")));
        m_silent = m_dir.filePath("silent.mp4");
        m_clipMov = m_dir.filePath("clip.mov");
        m_dotted = m_dir.filePath("clip.final.mov");
        QVERIFY(rows::makeClip(m_silent, true));
        QVERIFY(rows::makeClip(m_clipMov));
        QVERIFY(QFile::copy(m_clipMov, m_dotted));
        QVERIFY(rows::encodingMode());
    }

    // QtTest calls this after each test and each data row, also when a check failed halfway. The
    // rows go before the list is cleared, so no row stays bound to an item that has left the list.
    // The mode is reset because several tests switch to high-speed mode and do not switch back.
    void cleanup()
    {
        m_rows.clear();
        rows::list()->ClearItems();
        QVERIFY(rows::encodingMode());
    }

    // Hundredths are cut, not rounded: 59999999 microseconds give 59.99 and not a full minute.
    // 3723450000 microseconds are 3723.45 s, which is 3600 + 120 + 3.45 and so 01:02:03.45. Hours
    // have at least two digits and grow beyond that, as in 100:00:00.00.
    void duration_data()
    {
        QTest::addColumn<qulonglong>("microseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0ULL << "00:00:00.00";
        QTest::newRow("just under a minute") << 59999999ULL << "00:00:59.99";
        QTest::newRow("a minute") << 60000000ULL << "00:01:00.00";
        QTest::newRow("h m s hundredths") << 3723450000ULL << "01:02:03.45";
        QTest::newRow("100 hours") << 360000000000ULL << "100:00:00.00";
    }

    void duration()
    {
        QFETCH(qulonglong, microseconds);
        QFETCH(QString, text);
        QCOMPARE(VideoConvertBar::timeToQString(microseconds), text);
    }

    // A row that was not bound answers with empty texts, index 0 and a null item, and the update
    // calls must cope with the missing item. Listed items count from 0 too, so the index alone
    // does not tell an unbound row from the first one; getVideoItemInfo() does.
    void unboundRow()
    {
        VideoConvertBar row;
        QCOMPARE(row.getVideoName(), QString(""));
        QCOMPARE(row.getVideoPath(), QString(""));
        QCOMPARE(row.getOutputPath(), QString(""));
        QCOMPARE(row.getIndex(), 0);
        QCOMPARE(row.getVideoItemInfo(), nullptr);
        row.updateBar();
        row.UpdateDataCombox();
        row.UpdateCombox();
        row.ChangeName();
        row.updateItemInfo(nullptr);
        QCOMPARE(row.formatText(), QString());
        QCOMPARE(row.m_cmbAudio->count(), 0);
        QCOMPARE(row.height(), 71);
    }

    // The label loses the last extension and nothing more, so clip.final.mov shows as clip.final.
    // A name without a dot is shown whole.
    void shownName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two dots") << "clip.final.mov"
                                  << "clip.final";
        QTest::newRow("disc title without dot") << "dvd_title_001"
                                                << "dvd_title_001";
    }

    void shownName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        VideoConvertBar* row = boundRow(m_dotted);
        QVERIFY(row);
        // The name is changed behind the row's back, so updateBar() has to read it from the item
        // again. The label shows the shortened form while getVideoName() still returns the full
        // name.
        row->getVideoItemInfo()->m_strFileName = name;
        row->updateBar();
        QCOMPARE(row->m_labVideoName->getName(), shown);
        QCOMPARE(row->getVideoName(), name);
    }

    // A long name takes the row's free width instead of a fixed 200 px.
    void nameTakesTheFreeWidth()
    {
        const QString path = m_dir.path() + "/Summer holiday at the lake with the whole family, day two.mp4";
        QVERIFY(QFile::copy(TestMedia::fixture("tiny.mp4"), path));
        VideoConvertBar* row = boundRow(path);
        QVERIFY(row);
        row->show();
        QVERIFY(QTest::qWaitForWindowExposed(row));
        RetractLabel* name = row->m_labVideoName;
        // The layout may settle only after the row is on screen. QTRY_VERIFY keeps the event loop
        // running until the width is right or its time runs out.
        QTRY_VERIFY(name->width() > 400);
        QCOMPARE(name->text(), QString("Summer holiday at the lake with the whole family, day two"));
        QVERIFY(name->geometry().right() < row->m_btnEdit->x());
        // Ending left of the audio box or ending above it each rules out an overlap, so one of the
        // two is enough.
        QVERIFY(name->geometry().right() < row->m_cmbAudio->x() || name->geometry().bottom() < row->m_cmbAudio->y());
        // The rename button follows the name, clear of it.
        QVERIFY(row->m_btnEditName->x() > name->x() + name->getTextWidth());
        QVERIFY(row->m_btnEditName->x() < name->x() + name->getTextWidth() + 20);
        // A narrower row narrows it, still clear of the edit button.
        const int wide = name->width();
        row->resize(600, 71);
        QTRY_VERIFY(name->width() < wide);
        QVERIFY(name->geometry().right() < row->m_btnEdit->x());
        row->hide();
    }

    // The rows cover three cases: a format with its own picture size, high-speed mode, which adds
    // "(Lossless)" to the format text, and an audio format, for which the resolution text is
    // empty.
    void formatTexts_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("highSpeed");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("resolution");
        QTest::newRow("1136 phone") << "Devices"
                                    << "1136" << false << "MP4"
                                    << "1280x720";
        QTest::newRow("high-speed mp4") << "General Video"
                                        << "3001" << true << "MP4 (Lossless)"
                                        << "640x360";
        QTest::newRow("audio only") << "General Audio"
                                    << "1501" << false << "MP3"
                                    << "";
    }

    // After the editor's OK the row shows the trimmed length, to the
    // nearest second: a trim ends on a frame, a little off the chosen second.
    void trimmedLength_data()
    {
        // The shown length is end minus start: 7994000 - 1000000 microseconds are 6.994 s, shown
        // as 7, and 5400000 - 3000000 are 2.4 s, shown as 2. An end beyond the clip is cut to its
        // length, so 99 s on the clip of about 10 s, started at 4 s, gives 6.
        QTest::addColumn<qlonglong>("start");
        QTest::addColumn<qlonglong>("end");
        QTest::addColumn<QString>("shown");
        QTest::newRow("6.994 s from the start") << 0LL << 6994000LL << "00:00:07.00";
        QTest::newRow("6.994 s from 1 s") << 1000000LL << 7994000LL << "00:00:07.00";
        QTest::newRow("2.4 s") << 3000000LL << 5400000LL << "00:00:02.00";
        QTest::newRow("end past the length") << 4000000LL << 99000000LL << "00:00:06.00";
    }
    void trimmedLength()
    {
        QFETCH(qlonglong, start);
        QFETCH(qlonglong, end);
        QFETCH(QString, shown);
        VideoConvertBar* row = boundRow(TestMedia::fixture("multi.mkv"));
        QVERIFY(row);
        BqVideoConvertItem* item = row->getVideoItemInfo();
        const QString whole = row->durationText();
        // The trim has two copies, one in the edit settings and one on the item, and both are set
        // here. Further down only the item's copy goes back to zero, and that is enough for the
        // whole length to return: start and end both at 0 mean no trim.
        item->m_editConfig.trimStart = item->m_nTrimStart = uint64_t(start);
        item->m_editConfig.trimEnd = item->m_nTrimEnd = uint64_t(end);
        row->UpdateCombox();
        QCOMPARE(row->durationText(), shown);
        item->m_nTrimStart = item->m_nTrimEnd = 0;
        row->UpdateCombox();
        QCOMPARE(row->durationText(), whole);
    }

    void formatTexts()
    {
        QFETCH(QString, category);
        QFETCH(QString, id);
        QFETCH(bool, highSpeed);
        QFETCH(QString, format);
        QFETCH(QString, resolution);
        VideoConvertBar* row = boundRow(TestMedia::fixture("multi.mkv"));
        QVERIFY(row);
        QCOMPARE(row->durationText(), VideoConvertBar::timeToQString(row->getVideoItemInfo()->m_nDuration));
        QVERIFY(row->durationText().startsWith("00:00:10."));
        // A format change reaches a bound row through updateBar.
        QVERIFY(rows::chooseFormat(category, id, highSpeed));
        row->updateBar();
        QCOMPARE(row->formatText(), format);
        QCOMPARE(row->resolutionText(), resolution);
    }

    void thumbnailCache()
    {
        const QString source = TestMedia::fixture("multi.mkv");
        VideoConvertBar* first = boundRow(source);
        QVERIFY(first);
        // The cache name is the MD5 of the source path in UTF-8, written as 32 lower-case hex
        // digits. It depends on the path alone, so two rows of the same file share one thumbnail.
        const QString expected = QIAnyUtil::getAppDataPath() + "/Temp/" +
            QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Md5).toHex() + ".JPG";
        QCOMPARE(first->thumbPath(), expected);
        QCOMPARE(first->getVideoItemInfo()->m_strThumbPath, expected);
        QVERIFY(QRegularExpression("/Temp/[0-9a-f]{32}\\.JPG$").match(expected).hasMatch());
        // Written as the item keeps it: at the row's size, not the source's.
        QImage written(expected);
        QCOMPARE(written.size(), QSize(196, 110));

        // A second row of the same source reuses the file: a marker put in
        // its place survives.
        QFile::remove(expected);
        QImage marker(8, 8, QImage::Format_RGB32);
        marker.fill(Qt::magenta);
        QVERIFY(marker.save(expected, "JPG"));
        // The marker is compared as file bytes because JPG is lossy and the saved pixels need not
        // equal the filled ones. It is read before the second row is bound, so any rewrite during
        // that binding shows up as a difference.
        const QByteArray before = [&] {
            QFile f(expected);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        VideoConvertBar* second = boundRow(source);
        QVERIFY(second);
        QCOMPARE(second->thumbPath(), expected);
        QFile after(expected);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
    }

    void thumbnailThatCannotBeWritten()
    {
        const QString source = TestMedia::fixture("multi.mkv");
        const QString path = VideoConvertBar::getThumbnailPath(source, "JPG");
        QFile::remove(path);
        // A directory at the thumbnail's own path makes the save fail without changing any
        // permissions. The row must still show a picture then: the checks below compare pointers,
        // so it has to be the item's own cover image and not a copy.
        QVERIFY(QDir().mkpath(path));
        VideoConvertBar* row = boundRow(source);
        QVERIFY(row);
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(row->m_videoIconWidget->videoImage());
        QCOMPARE(row->m_videoIconWidget->videoImage(), row->getVideoItemInfo()->m_pCoverImage);
        // The next binding tries again.
        QVERIFY(QDir(path).removeRecursively());
        // With the directory gone, a new row of the same source writes the file, so one failed
        // save does not keep later ones from succeeding.
        QVERIFY(boundRow(source));
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(!QImage(path).isNull());
    }

    void coverThatDoesNotDecode()
    {
        BqVideoConvertItem* item = rows::add(m_clipMov);
        QVERIFY(item);
        // The old cover is deleted before the pointer is overwritten, or it would leak. The new
        // one is a valid pointer to a null QImage, so a check of the pointer alone would not
        // notice that there is no picture. The swap comes before the binding, when the row picks
        // its image.
        delete item->m_pCoverImage;
        item->m_pCoverImage = new QImage(); // undecodable cover data
        m_rows.push_back(std::make_unique<VideoConvertBar>());
        VideoConvertBar* row = m_rows.back().get();
        row->setVideoItemInfo(item);
        QCOMPARE(row->m_videoIconWidget->videoImage(), nullptr);
        QCOMPARE(row->m_videoIconWidget->size(), QSize(76, 55));
        // What shows is the generic picture, not a black box: the thumbnail
        // matches Video_icon (drawn at half its pixels) nearly pixel for pixel.
        const QImage shown = row->m_videoIconWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage icon(QIAnyUtil::getResourcePath() + QStringLiteral("/image/videodisplay/Video_icon.png"));
        QVERIFY(!icon.isNull());
        icon = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                   .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage expected(shown.size(), QImage::Format_RGB32);
        // The expected picture starts from the widget's own background colour, so that transparent
        // parts of the icon come out as they do on screen.
        expected.fill(row->m_videoIconWidget->palette().color(QPalette::Window));
        // The painter is a temporary that ends with this statement, so the image can be read right
        // after it.
        QPainter(&expected).drawImage(0, 0, icon);
        qint64 off = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
                off += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
            }
        // Mean difference per colour channel on a scale of 0 to 255. At 76 x 55 pixels there are
        // 4180 pixels and 12540 channel values, so a sum below 150480 passes; the margin leaves
        // room for small differences in scaling.
        const double mean = double(off) / (3.0 * shown.width() * shown.height());
        QVERIFY2(mean < 12, qPrintable(QString::number(mean)));
    }

    void itemNotInTheList()
    {
        BqVideoConvertItem* listed = rows::add(m_clipMov);
        QVERIFY(listed);
        // This item lives on the stack and is not added to the list, which holds one other item,
        // and its index 5 lies past the end. The row accepts the pointer but fills in neither
        // duration nor tracks. The item is declared before the row, so the row is destroyed first.
        BqVideoConvertItem stray;
        stray.m_strFileName = "stray.mov";
        stray.setIndex(5);
        VideoConvertBar row;
        row.setVideoItemInfo(&stray);
        QCOMPARE(row.getVideoItemInfo(), &stray);
        QCOMPARE(row.durationText(), QString());
        QCOMPARE(row.m_cmbAudio->count(), 0);
        QCOMPARE(stray.m_editConfig.m_fileFormat, QString("mp4"));
    }

    // The overlay is the progress bar, which only state 1 shows. The controls are locked in states
    // 1 and 2, and the thumbnail in 1, 2 and 5, so a failed row can be edited or removed but its
    // thumbnail stays off. State 3 has no row of its own; it is tried at the end of each one.
    void states_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<bool>("controls");
        QTest::addColumn<bool>("thumbnail");
        QTest::newRow("0 idle") << 0 << false << true << true;
        QTest::newRow("1 converting") << 1 << true << false << false;
        QTest::newRow("2 waiting") << 2 << false << false << false;
        QTest::newRow("4 converted") << 4 << false << true << true;
        QTest::newRow("5 failed") << 5 << false << true << false;
    }

    void states()
    {
        QFETCH(int, state);
        QFETCH(bool, overlay);
        QFETCH(bool, controls);
        QFETCH(bool, thumbnail);
        VideoConvertBar row;
        // Start from the opposite of what is expected, so each change shows.
        row.setConvertState(controls ? QConvertState_Converting : QConvertState_Idle);
        row.setConvertState(QConvertState(state));
        // The row is not shown in this test, so the checks use isHidden(), which reads the
        // widget's own flag; isVisible() would be false in each state.
        QCOMPARE(!row.m_progressBar->isHidden(), overlay);
        for (QWidget* w : std::initializer_list<QWidget*>{row.m_btnClose, row.m_btnPlayer, row.m_btnEditName,
                                                          row.m_btnEdit, row.m_cmbAudio, row.m_cmbSubtitle})
            QVERIFY2(w->isEnabled() == controls, qPrintable(w->objectName()));
        QCOMPARE(row.m_videoIconWidget->isEnabled(), thumbnail);
        // Only a failure shows its label.
        QCOMPARE(row.m_converterState->isHidden(), state != 5);

        // 3 changes nothing.
        row.setConvertState(QConvertState(3));
        QCOMPARE(!row.m_progressBar->isHidden(), overlay);
        QCOMPARE(row.m_btnEdit->isEnabled(), controls);
        QCOMPARE(row.m_videoIconWidget->isEnabled(), thumbnail);
    }

    void stateFromTheItem()
    {
        VideoConvertBar* row = boundRow(m_clipMov);
        QVERIFY(row);
        row->getVideoItemInfo()->setConvertState(QConvertState_Converting);
        // Here the state is set on the item and this call carries it over to the widgets, whereas
        // states() sets it on the row directly.
        row->ConvertStateUpdateUI();
        QVERIFY(!row->m_progressBar->isHidden());
        row->setProgress(42.0);
        QCOMPARE(row->m_progressBar->value(), 42.0);
    }

    void tracksOfAClipWithoutAudio()
    {
        VideoConvertBar* row = boundRow(m_silent);
        QVERIFY(row);
        // With no audio stream "No Audio" is the only entry. That holds in high-speed mode too,
        // where "All Audio" would have no track to tick, although the box does switch to check
        // mode.
        QCOMPARE(texts(row->m_cmbAudio), QStringList{"No Audio"});
        QCOMPARE(row->m_cmbAudio->currentIndex(), 0);
        QVERIFY(rows::highSpeedMode());
        row->UpdateDataCombox();
        QCOMPARE(texts(row->m_cmbAudio), QStringList{"No Audio"});
        QCOMPARE(texts(row->m_cmbSubtitle), QStringList{"No Subtitle"});
        QVERIFY(row->m_cmbAudio->checkMode());
    }

    void highSpeedAudioTicks()
    {
        // The mode is set before the row is bound, so the binding itself builds the high-speed
        // lists with their "All" entries and ticks.
        QVERIFY(rows::highSpeedMode());
        VideoConvertBar* row = boundRow(TestMedia::fixture("multi.mkv"));
        QVERIFY(row);
        BqVideoConvertItem* item = row->getVideoItemInfo();
        QCheckboxCombobox* audio = row->m_cmbAudio;
        const QStringList names{QString::fromStdString(item->m_editConfig.audioTracks[0].track.displayText),
                                QString::fromStdString(item->m_editConfig.audioTracks[1].track.displayText)};
        QCOMPARE(texts(audio), (QStringList{"No Audio", "All Audio"} + names));
        QCOMPARE(checks(audio), (QList<bool>{false, true, true, true}));
        // The box names the tracks, as in encoding mode, not "All Audio".
        QCOMPARE(audio->toolTip(), names.join(';'));
        // A track entry carries its record's index, fixed entries nothing.
        QCOMPARE(audio->itemData(2).toInt(), 0);
        QCOMPARE(audio->itemData(3).toInt(), 1);
        QVERIFY(!audio->itemData(1).isValid());

        // Entry 3 is track 1. Unticking it also takes the tick off "All Audio", which stands only
        // while both tracks are ticked. Track 0 remains, so the stored choice is type 0 with index
        // 0.
        audio->checkbox(3)->click();
        QCOMPARE(checks(audio), (QList<bool>{false, false, true, false}));
        QCOMPARE(audio->toolTip(), names[0]);
        QVERIFY(item->m_editConfig.audioTracks[0].bSelected);
        QVERIFY(!item->m_editConfig.audioTracks[1].bSelected);
        QCOMPARE(item->m_editConfig.programInfo.audioType, 0);
        QCOMPARE(item->m_editConfig.programInfo.audioIndex, 0);

        // Entry 2 was the last ticked track. The box does not stay without a tick: "No Audio"
        // takes over and the stored type becomes -1.
        audio->checkbox(2)->click();
        QCOMPARE(checks(audio), (QList<bool>{true, false, false, false}));
        QCOMPARE(audio->toolTip(), QString("No Audio"));
        QCOMPARE(item->m_editConfig.programInfo.audioType, -1);

        // "All Audio" clears the "No" entry and ticks both tracks again, in the box and in the
        // item's track records.
        audio->checkbox(1)->click();
        QCOMPARE(checks(audio), (QList<bool>{false, true, true, true}));
        QCOMPARE(item->m_editConfig.programInfo.audioType, 0);
        QVERIFY(item->m_editConfig.audioTracks[1].bSelected);

        audio->checkbox(0)->click();
        QCOMPARE(checks(audio), (QList<bool>{true, false, false, false}));
        QCOMPARE(item->m_editConfig.programInfo.audioType, -1);
        QVERIFY(!item->m_editConfig.audioTracks[0].bSelected);
    }

    void highSpeedSubtitles()
    {
        QVERIFY(rows::highSpeedMode());
        VideoConvertBar* row = boundRow(TestMedia::fixture("multi.mkv"));
        QVERIFY(row);
        BqVideoConvertItem* item = row->getVideoItemInfo();
        // The side file cannot be copied into the remux: it is not offered.
        const QString embedded = QString::fromStdString(item->m_editConfig.subtitleTracks[0].track.displayText);
        // The fixture has two subtitle records, as encodingSubtitles shows, but just the embedded
        // one is listed here.
        QCOMPARE(texts(row->m_cmbSubtitle), (QStringList{"No Subtitle", "All Subtitle", embedded}));
        QCOMPARE(item->m_editConfig.programInfo.subtlType, 0);
        // Only one track is offered, so this one click unticks the track and "All Subtitle"
        // together and brings back "No Subtitle", with -1 as the stored type.
        row->m_cmbSubtitle->checkbox(2)->click();
        QCOMPARE(checks(row->m_cmbSubtitle), (QList<bool>{true, false, false}));
        QCOMPARE(item->m_editConfig.programInfo.subtlType, -1);

        // "All" and "No" work on the subtitle box as on the audio box.
        row->m_cmbSubtitle->checkbox(1)->click();
        QCOMPARE(checks(row->m_cmbSubtitle), (QList<bool>{false, true, true}));
        QCOMPARE(item->m_editConfig.programInfo.subtlType, 0);
        QCOMPARE(item->m_editConfig.programInfo.subtlIndex, 0);
        QVERIFY(item->m_editConfig.subtitleTracks[0].bSelected);
        row->m_cmbSubtitle->checkbox(0)->click();
        QCOMPARE(checks(row->m_cmbSubtitle), (QList<bool>{true, false, false}));
        QCOMPARE(item->m_editConfig.programInfo.subtlType, -1);
        QVERIFY(!item->m_editConfig.subtitleTracks[0].bSelected);
    }

    void encodingSubtitles()
    {
        VideoConvertBar* row = boundRow(TestMedia::fixture("multi.mkv"));
        QVERIFY(row);
        BqVideoConvertItem* item = row->getVideoItemInfo();
        const QList<EVSubtitleTrack>& tracks = item->m_editConfig.subtitleTracks;
        QCOMPARE(tracks.size(), 2);
        QCheckboxCombobox* subtitles = row->m_cmbSubtitle;
        QCOMPARE(texts(subtitles),
                 (QStringList{"No Subtitle", QString::fromStdString(tracks[0].track.displayText), "Video Internal CC",
                              QString::fromStdString(tracks[1].track.displayText)}));
        QVERIFY(!subtitles->checkMode());
        QCOMPARE(subtitles->currentIndex(), 0);

        // A reference into the item, not a copy, so each check below sees what the choice just
        // before it has stored.
        const VEProgramValueInfo& program = item->m_editConfig.programInfo;
        // The stored type tells the kinds of entry apart: -1 is no subtitle, 0 an embedded track,
        // -2 the internal captions and -3 a side file, whose path is stored as well.
        subtitles->setCurrentIndex(2);
        QCOMPARE(program.subtlType, -2);
        subtitles->setCurrentIndex(3);
        QCOMPARE(program.subtlType, -3);
        // The index is the position in subtitleTracks, not in the box. The side file is entry 3
        // but record 1, because "No Subtitle" and "Video Internal CC" have no record.
        QCOMPARE(program.subtlIndex, 1);
        QCOMPARE(QString::fromStdString(program.subtitleFile), TestMedia::fixture("multi.srt"));
        QCOMPARE(checks(subtitles), (QList<bool>{false, false, false, true}));
        subtitles->setCurrentIndex(1);
        QCOMPARE(program.subtlType, 0);
        QCOMPARE(program.subtlIndex, 0);
        subtitles->setCurrentIndex(0);
        QCOMPARE(program.subtlType, -1);

        // Encoding audio is one choice: the second track.
        QCOMPARE(texts(row->m_cmbAudio).size(), 3);
        // The three entries are "No Audio" and two tracks, so entry 2 is track 1. Choosing it also
        // takes the selected flag off track 0, since encoding keeps a single audio track.
        row->m_cmbAudio->setCurrentIndex(2);
        QCOMPARE(program.audioType, 0);
        QCOMPARE(program.audioIndex, 1);
        QVERIFY(!item->m_editConfig.audioTracks[0].bSelected);
        row->m_cmbAudio->setCurrentIndex(0);
        QCOMPARE(program.audioType, -1);
    }

    // Two calls refill the boxes and treat the user's choice differently. UpdateCombox() restores
    // it from the item, while UpdateDataCombox() overwrites it with the defaults of the current
    // mode, so using the second where the first is needed would lose the choice.
    void rebuildsKeepOrResetTheChoice()
    {
        VideoConvertBar* row = boundRow(TestMedia::fixture("multi.mkv"));
        QVERIFY(row);
        BqVideoConvertItem* item = row->getVideoItemInfo();
        const VEProgramValueInfo& program = item->m_editConfig.programInfo;
        row->m_cmbSubtitle->setCurrentIndex(3);
        row->m_cmbAudio->setCurrentIndex(2);

        // After the editor: the lists come back as the user left them.
        row->UpdateCombox();
        QCOMPARE(row->m_cmbSubtitle->currentIndex(), 3);
        QCOMPARE(row->m_cmbAudio->currentIndex(), 2);
        QCOMPARE(program.subtlType, -3);
        QCOMPARE(program.audioIndex, 1);

        // A mode change starts from the mode's defaults.
        QVERIFY(rows::highSpeedMode());
        row->UpdateDataCombox();
        QCOMPARE(program.subtlType, 0);
        QCOMPARE(program.audioType, 0);
        // High-speed defaults take both audio tracks and the embedded subtitle. Encoding defaults,
        // checked next, take the first audio track, which is entry 1 after "No Audio", and no
        // subtitle.
        QVERIFY(item->m_editConfig.audioTracks[0].bSelected && item->m_editConfig.audioTracks[1].bSelected);
        QVERIFY(rows::encodingMode());
        row->UpdateDataCombox();
        QCOMPARE(program.subtlType, -1);
        QCOMPARE(program.audioIndex, 0);
        QCOMPARE(row->m_cmbSubtitle->currentIndex(), 0);
        QCOMPARE(row->m_cmbAudio->currentIndex(), 1);
    }

    void allEntriesWithoutRebuild()
    {
        VideoConvertBar* row = boundRow(TestMedia::fixture("multi.mkv"));
        QVERIFY(row);
        row->formatChangedToCombox(true);
        QCOMPARE(row->m_cmbAudio->itemText(1), QString("All Audio"));
        QCOMPARE(row->m_cmbSubtitle->itemText(1), QString("All Subtitle"));
        // The second call with the same value must not add the "All" entry again. Passing false
        // takes the entries out of both boxes, and the output mode is not touched in between.
        row->formatChangedToCombox(true);
        QCOMPARE(texts(row->m_cmbAudio).count("All Audio"), 1);
        row->formatChangedToCombox(false);
        QVERIFY(!texts(row->m_cmbAudio).contains("All Audio"));
        QVERIFY(!texts(row->m_cmbSubtitle).contains("All Subtitle"));
    }

    // The edit covers the name without its extension, which is put back afterwards: "holiday"
    // becomes holiday.mov. Refused characters are dropped one by one, so "holi/day" also ends as
    // holiday.mov. Input that leaves nothing but blanks, or nothing at all, keeps the old name.
    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("new name") << "holiday"
                                  << "holiday.mov"
                                  << "holiday";
        QTest::newRow("three spaces") << "   "
                                      << "clip.mov"
                                      << "clip";
        // Refused characters never reach the name.
        QTest::newRow("refused slash") << "holi/day"
                                       << "holiday.mov"
                                       << "holiday";
        QTest::newRow("refused question mark") << "why?"
                                               << "why.mov"
                                               << "why";
        QTest::newRow("only refused characters") << "<>|"
                                                 << "clip.mov"
                                                 << "clip";
    }

    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, displayName);
        QFETCH(QString, shown);
        VideoConvertBar* row = boundRow(m_clipMov);
        QVERIFY(row);
        row->show();
        QVERIFY(QTest::qWaitForWindowExposed(row));
        // As a user renames: the pointer over the row shows its pen, a click
        // on it opens the name for editing, Return ends the edit.
        QVERIFY(row->m_btnEditName->isHidden());
        // The enter event is sent by hand, so the test does not depend on where the real pointer
        // is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row, &enter);
        QVERIFY(row->m_btnEditName->isVisible());
        QTest::mouseClick(row->m_btnEditName, Qt::LeftButton);
        QLineEdit* editor = row->m_labVideoName->editor();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QString("clip"));
        // The selection makes the first accepted character replace "clip"; without it the typed
        // text would be added to the old name.
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(row->getVideoName(), displayName);
        QCOMPARE(row->m_labVideoName->getName(), shown);
    }

    // The states are 0 for normal, 1 for hover and 2 for selected. Ctrl with the left button
    // toggles: 0 and 1 become 2, and 2 becomes 0. A right press on a selected row sends just
    // "menu"; on another row it selects it first and so sends "press" before "menu". Ctrl and
    // Shift together count as a plain press.
    void presses_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QStringList>("signalsSent");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        const int left = Qt::LeftButton, right = Qt::RightButton;
        QTest::newRow("shift left") << shift << left << 0 << 0 << QStringList{"shift"};
        QTest::newRow("ctrl left selects") << ctrl << left << 0 << 2 << QStringList{"ctrl"};
        QTest::newRow("ctrl left unselects") << ctrl << left << 2 << 0 << QStringList{"ctrl"};
        QTest::newRow("ctrl left on hover look") << ctrl << left << 1 << 2 << QStringList{"ctrl"};
        QTest::newRow("plain left") << none << left << 2 << 1 << QStringList{"press"};
        QTest::newRow("right on selected") << none << right << 2 << 2 << QStringList{"menu"};
        QTest::newRow("right on normal") << none << right << 0 << 2 << QStringList{"press", "menu"};
        QTest::newRow("shift right on selected") << shift << right << 2 << 2 << QStringList{"menu"};
        QTest::newRow("shift right on normal") << shift << right << 1 << 2 << QStringList{"press", "menu"};
        QTest::newRow("ctrl right on normal") << ctrl << right << 0 << 2 << QStringList{"press", "menu"};
        QTest::newRow("ctrl shift left") << (ctrl | shift) << left << 0 << 1 << QStringList{"press"};
        QTest::newRow("middle") << none << int(Qt::MiddleButton) << 0 << 0 << QStringList{};
    }

    void presses()
    {
        QFETCH(int, modifiers);
        QFETCH(int, button);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QStringList, signalsSent);
        VideoConvertBar row;
        row.resize(900, 71);
        row.setMouseState(QConvertMouseState(before));
        // Recording starts after the state is set, so the list holds what the press sends and
        // nothing earlier.
        auto seen = record(&row);
        QTest::mousePress(&row, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(300, 30));
        // Compared before the button is released, because the release adds a signal of its own,
        // even for the middle button, whose press sends none.
        QCOMPARE(*seen, signalsSent);
        QCOMPARE(int(row.getMouseState()), after);
        QTest::mouseRelease(&row, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(300, 30));
        QCOMPARE(seen->last(), QString("release"));
    }

    void disabledRowIgnoresPresses()
    {
        VideoConvertBar row;
        row.resize(900, 71);
        row.setEnabled(false);
        auto seen = record(&row);
        QTest::mousePress(&row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 30));
        QTest::mouseDClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 30));
        // Only these two signals are ruled out; a disabled row may still send others. The checks
        // look for single names because a double click comes with presses and releases around it.
        QVERIFY(!seen->contains("press"));
        QVERIFY(!seen->contains("double"));
        row.setEnabled(true);
        seen->clear();
        QTest::mouseDClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 30));
        QVERIFY(seen->contains("double"));
    }

    void hover()
    {
        VideoConvertBar row;
        row.resize(900, 71);
        auto seen = record(&row);
        const QList<QWidget*> hoverButtons{row.m_btnClose, row.m_btnPlayer, row.m_btnEditName, row.m_btnEdit};
        for (QWidget* w : hoverButtons)
            QVERIFY(w->isHidden());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&row, &enter);
        for (QWidget* w : hoverButtons)
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(int(row.getMouseState()), 1);
        QCOMPARE(row.m_btnMask->getBtnState(), 1);
        QEvent leave(QEvent::Leave);
        deliver(&row, &leave);
        for (QWidget* w : hoverButtons)
            QVERIFY(w->isHidden());
        QCOMPARE(int(row.getMouseState()), 0);

        // A selected row keeps its look through enter and leave.
        row.setMouseState(QConvertMouseState_Selected);
        // On a row that is not selected, entering sets state 1 and leaving sets state 0. If that
        // also happened here, a selection would be lost as soon as the pointer passed over the
        // row.
        QApplication::sendEvent(&row, &enter);
        QCOMPARE(int(row.getMouseState()), 2);
        deliver(&row, &leave);
        QCOMPARE(int(row.getMouseState()), 2);

        // A disabled row still reports the pointer but shows no buttons.
        row.setEnabled(false);
        seen->clear();
        QApplication::sendEvent(&row, &enter);
        QCOMPARE(*seen, QStringList{"enter"});
        QVERIFY(row.m_btnEdit->isHidden());
    }

    void buttonsSendTheirSignals()
    {
        VideoConvertBar row;
        auto seen = record(&row);
        // These buttons are hidden until the pointer enters the row, but click() needs only an
        // enabled button, so no hover is needed first.
        row.m_btnClose->click();
        row.m_btnEdit->click();
        row.m_btnPlayer->click();
        QCOMPARE(*seen, (QStringList{"delete", "edit", "player"}));
    }

    void noDragForSmallMovesOrModifiers_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("modifiers");
        // From the press at (300, 30) this is 2 px across and 1 px down, 3 px in all and below the
        // drag distance of 4 set in the test. The other two rows move far beyond it, so there only
        // the modifier holds the drag back.
        QTest::newRow("3 px") << QPoint(302, 31) << int(Qt::NoModifier);
        QTest::newRow("far with shift") << QPoint(400, 60) << int(Qt::ShiftModifier);
        QTest::newRow("far with ctrl") << QPoint(400, 60) << int(Qt::ControlModifier);
    }

    void noDragForSmallMovesOrModifiers()
    {
        QFETCH(QPoint, to);
        QFETCH(int, modifiers);
        QApplication::setStartDragDistance(4);
        VideoConvertBar row;
        row.resize(900, 71);
        QTest::mousePress(&row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 30));
        // A move event names no button as its cause; the held left button goes into the separate
        // set of pressed buttons, where a drag looks for it.
        QMouseEvent move(QEvent::MouseMove, to, row.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(&row, &move);
        // A QDrag is created with its source as parent, so a drag started by the move would be
        // found among the row's children.
        QCOMPARE(row.findChildren<QDrag*>().size(), 0);
    }

    void dragCarriesTheIndex()
    {
        QApplication::setStartDragDistance(4);
        // This first item takes index 0, so the row under test has index 1 and the text "1" in the
        // drag cannot be a default zero.
        rows::add(m_clipMov);
        VideoConvertBar* row = boundRow(m_clipMov);
        QVERIFY(row);
        QCOMPARE(row->getIndex(), 1);
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 30));
        // A platform whose drag runs its own loop gets it cancelled.
        QTimer::singleShot(200, row, [row] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(row, &escape);
        });
        // From y 30 to y 34 is exactly the drag distance of 4, so reaching the distance already
        // starts a drag.
        QMouseEvent move(QEvent::MouseMove, QPoint(300, 34), row->mapToGlobal(QPoint(300, 34)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row, &move);
        // The finished drag is still the row's until the event loop deletes it.
        const QList<QDrag*> drags = row->findChildren<QDrag*>();
        QCOMPARE(drags.size(), 1);
        const QStringList formats = drags.first()->mimeData()->formats();
        const QString text = drags.first()->mimeData()->text();
        const QSize picture = drags.first()->pixmap().size();
        QVERIFY2(formats.contains("application/x-dnditemdata"), qPrintable(formats.join(',')));
        QCOMPARE(text, QString("1"));
        QVERIFY(picture.width() <= 50 && picture.height() <= 50 && !picture.isEmpty());
    }

    void drops_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("signalsSent");
        QTest::newRow("upper half, row above") << 0 << 10 << QStringList{"insert 0 1 1", "release"};
        QTest::newRow("line 35 counts as upper") << 0 << 35 << QStringList{"insert 0 1 1", "release"};
        QTest::newRow("lower half") << 0 << 36 << QStringList{"insert 0 1 2", "release"};
        QTest::newRow("onto itself") << 1 << 10 << QStringList{"release"};
    }

    void drops()
    {
        QFETCH(int, from);
        QFETCH(int, y);
        QFETCH(QStringList, signalsSent);
        QVERIFY(boundRow(m_clipMov));
        VideoConvertBar* target = boundRow(m_clipMov);
        QVERIFY(target);
        QCOMPARE(target->getIndex(), 1);
        auto seen = record(target);
        // The event borrows the data and does not delete it, so the pointer is declared first and
        // outlives the event.
        std::unique_ptr<QMimeData> mime(rowDrag(from));
        QDropEvent drop(QPointF(300, y), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(*seen, signalsSent);
        // The drop also ends the drag state; otherwise the row would keep its marker line.
        QCOMPARE(int(target->getDragState()), 0);
    }

    void filesAreNotRows()
    {
        VideoConvertBar row;
        row.resize(900, 71);
        auto seen = record(&row);
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(m_clipMov)});
        // "0" would read as a valid source index, so the missing private format is the only reason
        // for the row to refuse this drag. The refused drop still sends "release".
        files.setText("0");
        QDragMoveEvent over(QPoint(300, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        deliver(&row, &over);
        QVERIFY(!over.isAccepted());
        QCOMPARE(int(row.getDragState()), 0);
        QDropEvent drop(QPointF(300, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        deliver(&row, &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(*seen, QStringList{"release"});
    }

    void dropMarker_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("lineY");
        QTest::newRow("above") << 5 << 1 << 1;
        QTest::newRow("below") << 60 << 2 << 70;
    }

    void dropMarker()
    {
        QFETCH(int, y);
        QFETCH(int, state);
        QFETCH(int, lineY);
        VideoConvertBar* row = boundRow(m_clipMov);
        QVERIFY(row);
        // The drag claims to come from index 7, which is not this row's own index, so the row
        // treats it as a foreign row passing over.
        std::unique_ptr<QMimeData> mime(rowDrag(7));
        QDragMoveEvent over(QPoint(300, y), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton,
                            Qt::NoModifier);
        deliver(row, &over);
        QVERIFY(over.isAccepted());
        QCOMPARE(int(row->getDragState()), state);
        // grab() paints the widget into a pixmap without needing it on screen. The pixel positions
        // below match widget coordinates at a device pixel ratio of 1.
        const QImage shot = row->grab().toImage();
        const QColor marker(215, 63, 63);
        QCOMPARE(QColor(shot.pixel(450, lineY)), marker);
        QCOMPARE(QColor(shot.pixel(0, lineY)), marker);
        QVERIFY(QColor(shot.pixel(450, 35)) != marker);
        // The opposite edge must stay clear, so that one marker at a time shows where the row
        // would land.
        const int away = lineY == 1 ? 70 : 1;
        QVERIFY(QColor(shot.pixel(450, away)) != marker);

        QDragLeaveEvent leave;
        deliver(row, &leave);
        QCOMPARE(int(row->getDragState()), 0);
        QVERIFY(QColor(row->grab().toImage().pixel(450, lineY)) != marker);
    }

    void disabledRowPaintsNormal()
    {
        VideoConvertBar normal;
        normal.resize(900, 71);
        const QColor normalLook = normal.grab().toImage().pixel(600, 20);
        VideoConvertBar selected;
        selected.resize(900, 71);
        selected.setMouseState(QConvertMouseState_Selected);
        const QColor selectedLook = selected.grab().toImage().pixel(600, 20);
        // Guards the comparison further down: if both looks had the same colour here, a disabled
        // row that still painted as selected would pass.
        QVERIFY(normalLook != selectedLook);
        QVERIFY(normalLook != QColor(255, 0, 0)); // the skin covers the red fill
        selected.setEnabled(false);
        QCOMPARE(QColor(selected.grab().toImage().pixel(600, 20)), normalLook);
        // Disabling also resets the stored state, so the selected look does not come back when the
        // row is enabled again.
        QCOMPARE(int(selected.getMouseState()), 0);
    }

    // Only an empty folder strictly below the output folder may go. "out2" begins with the same
    // characters as "out" but lies beside it, so comparing the paths as plain text without the
    // separator would remove the wrong folder.
    void emptyOutputFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("removed");
        QTest::newRow("empty, below the output folder") << "out/sub" << false << true;
        QTest::newRow("not empty") << "out/sub" << true << false;
        QTest::newRow("the output folder itself") << "out" << false << false;
        QTest::newRow("outside the output folder") << "elsewhere" << false << false;
        QTest::newRow("sibling sharing the prefix") << "out2" << false << false;
    }

    void emptyOutputFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, withFile);
        QFETCH(bool, removed);
        QTemporaryDir base;
        const QString output = base.filePath("out") + "/";
        const QString own = base.filePath(folder);
        QVERIFY(QDir().mkpath(output) && QDir().mkpath(own));
        if (withFile) {
            // The file object closes at the end of the block, and the empty file left on disk is
            // what makes the folder count as not empty.
            QFile file(own + "/done.mp4");
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QConverterOperate::setConverterPath(output);
        VideoConvertBar* row = boundRow(m_clipMov);
        QVERIFY(row);
        row->getVideoItemInfo()->m_strOutputDir = own + "/";
        row->removeOutPutDir();
        QCOMPARE(!QFileInfo::exists(own), removed);
        // The output folder has to survive in each case, also when the removal of "out/sub" has
        // just left it empty.
        QVERIFY(QFileInfo(output).isDir());
    }

    // Made at each list's first opening (most rows' lists never open).
    void popupsHaveTheirOwnScrollBars()
    {
        VideoConvertBar row;
        row.show();
        for (QCheckboxCombobox* combo : {row.m_cmbAudio, row.m_cmbSubtitle}) {
            combo->showPopup();
            combo->hidePopup();
        }
        // qobject_cast gives null for a plain QScrollBar, so the first check proves the type of
        // both bars and the second that the two lists do not share one.
        auto* audio = qobject_cast<QBQScrollBar*>(row.m_cmbAudio->popupList()->verticalScrollBar());
        auto* subtitle = qobject_cast<QBQScrollBar*>(row.m_cmbSubtitle->popupList()->verticalScrollBar());
        QVERIFY(audio && subtitle);
        QVERIFY(audio != subtitle);
    }

    void sharedImages()
    {
        {
            // The block ends this row's life before ReleaseResources() drops the images, so no
            // living row is left with pointers to them.
            VideoConvertBar row;
            QVERIFY(VideoConvertBar::g_btnEditImage && !VideoConvertBar::g_btnEditImage->isNull());
            QSignalSpy shown(&row, &VideoConvertBar::emitRepaint);
            row.show();
            QCOMPARE(shown.count(), 1);
        }
        VideoConvertBar::ReleaseResources();
        QCOMPARE(VideoConvertBar::g_btnEditImage, nullptr);
        QCOMPARE(VideoConvertBar::g_btnCloseImage, nullptr);
        // After a release the static pointers are null, and building the next row must load the
        // pictures again.
        VideoConvertBar again;
        QVERIFY(VideoConvertBar::g_btnEditTImage && !VideoConvertBar::g_btnEditTImage->isNull());
        QVERIFY(VideoConvertBar::g_btnMarkImage && !VideoConvertBar::g_btnMarkImage->isNull());
    }

    // Adding a row to a long list costs what adding it to a short one does:
    // the search filter looked at every row for each added one, and every
    // row decoded its own skin pictures.
    void perRowCostStaysFlat()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        // Declared after the host, so the manager is destroyed first, while the layout it works on
        // still exists; the layout itself belongs to the host.
        QConvertBarManager manager(layout);
        const QString source = TestMedia::fixture("tiny.mp4");
        // Reports failure through its result, because a QVERIFY inside would have to leave the
        // lambda with a plain return and not end the test.
        auto addRow = [&] {
            BqVideoConvertItem* item = rows::add(source);
            if (!item)
                return false;
            auto* row = new VideoConvertBar;
            row->resize(900, 71);
            row->setVideoItemInfo(item);
            manager.addConvertItem(row);
            return true;
        };
        // The first row is added before the counters are read, so pictures that are decoded once
        // for all rows do not count against the rows that follow.
        QVERIFY(addRow());
        const int decodes = SkinImageCache::decodeCount();
        const int checks = manager.filterChecks();
        constexpr int kMore = 150;
        for (int i = 0; i < kMore; ++i)
            QVERIFY(addRow());
        // One check for each added row gives 150. If each addition looked at the whole list, the
        // sum would be 2 + 3 + ... + 151 = 11475.
        QCOMPARE(manager.filterChecks() - checks, kMore);
        QCOMPARE(SkinImageCache::decodeCount(), decodes);
        // A search still looks at every row once.
        manager.SearchTextChanged("tiny");
        // Still counted from the same starting value: 150 checks for the additions plus one for
        // each of the 151 rows in the list, 301 in all.
        QCOMPARE(manager.filterChecks() - checks, kMore + kMore + 1);
        manager.SearchTextChanged(QString());

        // Emptying the long list hands its memory back; a few removed rows
        // do not ask for it.
        const int givenBack = FreedMemory::requests();
        for (int i = 0; i < 3; ++i) {
            // The first row is looked up again each time, because the one before it has just left
            // the list.
            manager.deleteConvertBar(manager.bars().first()->getVideoItemInfo());
            QCOMPARE(FreedMemory::requests(), givenBack);
        }
        QCOMPARE(manager.bars().size(), kMore + 1 - 3);
        manager.deleteAllBar();
        QVERIFY(manager.bars().isEmpty());
        QCOMPARE(FreedMemory::requests() - givenBack, 1);
    }

    void rebindingAfterAReorder()
    {
        VideoConvertBar* row = boundRow(m_clipMov);
        QVERIFY(row);
        BqVideoConvertItem* other = rows::add(TestMedia::fixture("multi.mkv"));
        QVERIFY(other);
        // The choice is stored before the row is bound to this item. Entry 0 is "No Audio", so
        // track 1 must appear as entry 2, whereas the encoding default would be entry 1.
        other->m_editConfig.programInfo.audioType = 0;
        other->m_editConfig.programInfo.audioIndex = 1;
        row->updateItemInfo(other);
        QCOMPARE(row->getVideoItemInfo(), other);
        // The row was made for the item at index 0 and now reports 1: the index comes from the
        // bound item and not from the row.
        QCOMPARE(row->getIndex(), 1);
        QCOMPARE(row->durationText(), VideoConvertBar::timeToQString(other->m_nDuration));
        QCOMPARE(row->m_labVideoName->getName(), QString("multi"));
        // Rebinding keeps the item's choice.
        QCOMPARE(row->m_cmbAudio->currentIndex(), 2);
        QCOMPARE(other->m_editConfig.programInfo.audioIndex, 1);
        // Compares pointers: the row shows the new item's cover image itself and not a copy.
        QCOMPARE(row->m_videoIconWidget->videoImage(), other->m_pCoverImage);
    }
};

// The test class is declared in a .cpp file, so the generated moc code has to be included after
// it; without that the class has no meta-object and does not link.
QTEST_MAIN(TestVideoConvertBar)
#include "test_VideoConvertBar.moc"
