/*
 * Exercises the list kept by BqVideoConvertManager: where items go in, how their stored indexes
 * follow later changes, when items are destroyed, and which lists IsLosslessMerger accepts. Items
 * come from makeItem with fixed track values, so a case alters just what it is about, and the
 * indexes helper shows what the items themselves report. The merge rule is checked pair by pair
 * from a data table, and the last test has a second thread append while the main one reads.
 */
#include <QtTest>

#include <atomic>
#include <thread>

#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"

namespace {

// An item as the probe leaves it, with one video, one audio and one
// subtitle track whose compared values can be set per case.
BqVideoConvertItem* makeItem(bool video = true, bool audio = true)
{
    BqVideoConvertItem* item = new BqVideoConvertItem;
    item->m_bHasVideo = video;
    item->m_bHasAudio = audio;
    if (video) {
        VideoTrackInfo* v = new VideoTrackInfo;
        v->streamIndex = 0;
        v->streamValueE = 28;
        v->mediaValueF = 100;
        v->mediaValueM = 7;
        v->width = 640;
        v->height = 360;
        v->extraData = {1, 2, 3};
        item->m_videoTracks.append(v);
    }
    if (audio) {
        AudioTrackInfo* a = new AudioTrackInfo;
        a->trackValueA = 0x15002;
        a->trackValueB = 44100;
        a->trackValueC = 3;
        a->trackValueD = 2;
        a->extraData = {9, 9};
        item->m_audioTracks.append(a);
    }
    SubtitleTrackInfo* s = new SubtitleTrackInfo;
    s->codecCode = 0x74727273;
    item->m_subtitleTracks.append(s);
    // These values steer the merge rule: audio type 0 makes the audio track count in the
    // comparison, while subtitle type -1 keeps the subtitle tracks out of it until a case sets 0
    // on both items.
    item->m_editConfig.programInfo.audioType = 0;
    item->m_editConfig.programInfo.subtlType = -1;
    return item;
}

// Collects each item's own Index() in list order, so the result reads 0, 1, 2 while stored indexes
// agree with positions; after swapItem it reads 1, 0.
QList<int> indexes(const BqVideoConvertManager& manager)
{
    QList<int> result;
    for (BqVideoConvertItem* item : manager.GetItemList())
        result.append(item->Index());
    return result;
}

} // namespace

class TestBqVideoConvertManager : public QObject
{
    Q_OBJECT

private slots:
    void singletonIsOne();
    void addInsertsAndRenumbers();
    void addOutOfRangeAppends_data();
    void addOutOfRangeAppends();
    void deleteAndRemoveRenumber();
    void removeUnknownDeletesNothing();
    void swapKeepsIndexes();
    void orginalItemInsert();
    void outOfRangeReads();
    void createFailsLeavesListUnchanged();
    void losslessMerger_data();
    void losslessMerger();
    void losslessEdgeCounts();
    void workerAppendsWhileGuiReads();
};

void TestBqVideoConvertManager::singletonIsOne()
{
    BqVideoConvertManager* a = BqVideoConvertManager::getConvertManagerObject(nullptr);
    QVERIFY(a);
    QCOMPARE(BqVideoConvertManager::getConvertManagerObject(nullptr), a);
    QVERIFY(!a->parent());
}

void TestBqVideoConvertManager::addInsertsAndRenumbers()
{
    BqVideoConvertManager manager;
    BqVideoConvertItem* a = makeItem();
    BqVideoConvertItem* b = makeItem();
    BqVideoConvertItem* c = makeItem();
    QCOMPARE(manager.addConverItem(a, -1), 0);
    // Position 5 is beyond the one item present, so b goes to the end at 1. Inserting c at 1 then
    // pushes b to 2, giving a, c, b. The return value is the position actually used.
    QCOMPARE(manager.addConverItem(b, 5), 1);
    QCOMPARE(manager.addConverItem(c, 1), 1);
    QCOMPARE(manager.GetItemList(), (QList<BqVideoConvertItem*>{a, c, b}));
    QCOMPARE(indexes(manager), (QList<int>{0, 1, 2}));
    manager.ClearItems();
    QVERIFY(manager.IsEmpty());
}

void TestBqVideoConvertManager::addOutOfRangeAppends_data()
{
    QTest::addColumn<int>("pos");
    QTest::newRow("negative") << -1;
    QTest::newRow("count") << 2;
    QTest::newRow("beyond") << 99;
}

void TestBqVideoConvertManager::addOutOfRangeAppends()
{
    QFETCH(int, pos);
    BqVideoConvertManager manager;
    manager.addConverItem(makeItem(), -1);
    manager.addConverItem(makeItem(), -1);
    BqVideoConvertItem* item = makeItem();
    QCOMPARE(manager.addConverItem(item, pos), 2);
    QCOMPARE(manager.GetItem(2), item);
    QCOMPARE(item->Index(), 2);
    manager.ClearItems();
}

void TestBqVideoConvertManager::deleteAndRemoveRenumber()
{
    BqVideoConvertManager manager;
    QList<BqVideoConvertItem*> items;
    for (int i = 0; i < 5; ++i) {
        items.append(makeItem());
        manager.addConverItem(items.last(), -1);
    }
    // QPointer turns null when its object is destroyed. No event loop runs before the check, so
    // the item has to be deleted inside DeleteItemAt itself.
    QPointer<BqVideoConvertItem> deleted(items[1]);
    manager.DeleteItemAt(1);
    QVERIFY(deleted.isNull());
    QCOMPARE(indexes(manager), (QList<int>{0, 1, 2, 3}));
    // Four items are left, so 4 is now just past the end; it and -1 must be ignored without
    // touching the list.
    manager.DeleteItemAt(4);
    manager.DeleteItemAt(-1);
    QCOMPARE(manager.GetItemCount(), 4);

    QPointer<BqVideoConvertItem> removed(items[0]);
    manager.RemoveOne(items[0]);
    QVERIFY(removed.isNull());
    QCOMPARE(manager.GetItemList(), (QList<BqVideoConvertItem*>{items[2], items[3], items[4]}));
    QCOMPARE(indexes(manager), (QList<int>{0, 1, 2}));
    manager.ClearItems();
}

void TestBqVideoConvertManager::removeUnknownDeletesNothing()
{
    BqVideoConvertManager manager;
    manager.addConverItem(makeItem(), -1);
    BqVideoConvertItem* stranger = makeItem();
    QPointer<BqVideoConvertItem> guard(stranger);
    // An item that is not in the list stays the caller's: RemoveOne neither deletes it nor changes
    // the count, which is why the test deletes it itself afterwards.
    manager.RemoveOne(stranger);
    QVERIFY(!guard.isNull());
    QCOMPARE(manager.GetItemCount(), 1);
    delete stranger;
    manager.ClearItems();
}

void TestBqVideoConvertManager::swapKeepsIndexes()
{
    BqVideoConvertManager manager;
    BqVideoConvertItem* a = makeItem();
    BqVideoConvertItem* b = makeItem();
    manager.addConverItem(a, -1);
    manager.addConverItem(b, -1);
    // A swap trades places in the list but leaves Index() alone: b comes first and still says 1, a
    // comes second and still says 0. Code that used Index() as a position after a swap would reach
    // the other item.
    QVERIFY(manager.swapItem(0, 1));
    QCOMPARE(manager.GetItem(0), b);
    QCOMPARE(manager.GetItem(1), a);
    QCOMPARE(indexes(manager), (QList<int>{1, 0}));
    QVERIFY(!manager.swapItem(0, 2));
    QVERIFY(!manager.swapItem(-1, 0));
    manager.ClearItems();
}

void TestBqVideoConvertManager::orginalItemInsert()
{
    BqVideoConvertManager manager;
    QList<BqVideoConvertItem*> items;
    for (int i = 0; i < 4; ++i) {
        items.append(makeItem());
        manager.addConverItem(items.last(), -1);
    }
    // The first argument is the position to take from, the second the position the item has
    // afterwards. Unlike swapItem, this move renumbers the items.
    QVERIFY(manager.OrginalItemInsert(3, 0));
    QCOMPARE(manager.GetItemList(), (QList<BqVideoConvertItem*>{items[3], items[0], items[1], items[2]}));
    QCOMPARE(indexes(manager), (QList<int>{0, 1, 2, 3}));
    // The list is now items 3, 0, 1, 2. Taking the first out leaves 0, 1, 2, and putting it in at
    // 2 gives 0, 1, 3, 2, so the target counts positions after the removal.
    QVERIFY(manager.OrginalItemInsert(0, 2));
    QCOMPARE(manager.GetItemList(), (QList<BqVideoConvertItem*>{items[0], items[1], items[3], items[2]}));
    QVERIFY(!manager.OrginalItemInsert(0, 4));
    QVERIFY(!manager.OrginalItemInsert(-1, 0));
    QCOMPARE(indexes(manager), (QList<int>{0, 1, 2, 3}));
    manager.ClearItems();
}

void TestBqVideoConvertManager::outOfRangeReads()
{
    BqVideoConvertManager manager;
    QVERIFY(manager.IsEmpty());
    QVERIFY(!manager.GetItem(0));
    QVERIFY(!manager.IsValid(0));
    manager.addConverItem(makeItem(), -1);
    QVERIFY(manager.IsValid(0));
    QVERIFY(!manager.IsValid(1));
    QVERIFY(!manager.GetItem(-1));
    QCOMPARE(manager.addConverItem(nullptr, 0), -1);
    QCOMPARE(manager.GetItemCount(), 1);
    manager.ClearItems();
}

void TestBqVideoConvertManager::createFailsLeavesListUnchanged()
{
    BqVideoConvertManager manager;
    QString missing = QStringLiteral("/nonexistent/clip.mp4");
    QVERIFY(!manager.CreateConvertItemInfo(&missing, 0, false));
    QVERIFY(!manager.CreateConvertItemInfoEx(&missing, nullptr, 0, false));
    QVERIFY(manager.IsEmpty());
}

void TestBqVideoConvertManager::losslessMerger_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("mergeable");

    QTest::newRow("same streams") << "" << true;
    QTest::newRow("only size differs") << "size" << true;
    QTest::newRow("first has external subtitle") << "firstSubFile" << false;
    QTest::newRow("second has external subtitle") << "secondSubFile" << false;
    QTest::newRow("video profile differs") << "videoF" << false;
    QTest::newRow("video layout differs") << "videoM" << false;
    QTest::newRow("video codec differs") << "videoCodec" << false;
    QTest::newRow("video extra data differs") << "videoExtra" << false;
    QTest::newRow("second without video") << "noVideo" << false;
    QTest::newRow("second without audio") << "noAudio" << false;
    QTest::newRow("audio rate differs") << "audioRate" << false;
    QTest::newRow("audio extra data differs") << "audioExtra" << false;
    // A type of -1 on one side is enough to skip the comparison for that kind of track, so the
    // rate of 48000 against 44100 set for this row does not matter.
    QTest::newRow("audio not chosen: not compared") << "audioNone" << true;
    QTest::newRow("one subtitle chosen: not compared") << "oneSubtitle" << true;
    QTest::newRow("both subtitles chosen, equal") << "bothSubtitles" << true;
    QTest::newRow("both subtitles chosen, codec differs") << "subtitleCodec" << false;
    QTest::newRow("both chosen, one without subtitle track") << "subtitleMissing" << false;
    QTest::newRow("chosen audio beyond the track list") << "audioBeyond" << false;
    QTest::newRow("video item without video track") << "noVideoTrack" << false;
}

void TestBqVideoConvertManager::losslessMerger()
{
    QFETCH(QString, change);
    QFETCH(bool, mergeable);

    BqVideoConvertManager manager;
    BqVideoConvertItem* first = makeItem();
    BqVideoConvertItem* second = change == "noVideo" ? makeItem(false, true)
        : change == "noAudio"                        ? makeItem(true, false)
                                                     : makeItem();
    VEProgramValueInfo& p1 = first->m_editConfig.programInfo;
    VEProgramValueInfo& p2 = second->m_editConfig.programInfo;

    if (change == "size") {
        second->m_videoTracks[0]->width = 1280;
        second->m_videoTracks[0]->height = 720;
    } else if (change == "firstSubFile") {
        p1.subtlType = -3;
    } else if (change == "secondSubFile") {
        p2.subtlType = -3;
    } else if (change == "videoF") {
        second->m_videoTracks[0]->mediaValueF = 77;
    } else if (change == "videoM") {
        second->m_videoTracks[0]->mediaValueM = 8;
    } else if (change == "videoCodec") {
        second->m_videoTracks[0]->streamValueE = 13;
    } else if (change == "videoExtra") {
        // Same length as {1, 2, 3} with a different last element, so comparing sizes alone would
        // not catch it.
        second->m_videoTracks[0]->extraData = {1, 2, 4};
    } else if (change == "audioRate") {
        second->m_audioTracks[0]->trackValueB = 48000;
    } else if (change == "audioExtra") {
        second->m_audioTracks[0]->extraData.clear();
    } else if (change == "audioNone") {
        p2.audioType = -1;
        second->m_audioTracks[0]->trackValueB = 48000;
    } else if (change == "oneSubtitle") {
        p2.subtlType = 0;
        second->m_subtitleTracks[0]->codecCode = 1;
    } else if (change == "bothSubtitles") {
        p1.subtlType = 0;
        p2.subtlType = 0;
    } else if (change == "subtitleCodec") {
        p1.subtlType = 0;
        p2.subtlType = 0;
        second->m_subtitleTracks[0]->codecCode = 1;
    } else if (change == "subtitleMissing") {
        p1.subtlType = 0;
        p2.subtlType = 0;
        // The list holds plain pointers, so the tracks are deleted before clear() forgets them.
        // Both items still choose subtitle 0, which the second one now lacks.
        qDeleteAll(second->m_subtitleTracks);
        second->m_subtitleTracks.clear();
    } else if (change == "audioBeyond") {
        // The second item has one audio track, so index 3 points past its list; the answer has to
        // be false rather than a read beyond the end.
        p2.audioType = 3;
    } else if (change == "noVideoTrack") {
        // m_bHasVideo stays true here, unlike in "noVideo", so the flag alone does not tell
        // whether there is a first track to compare.
        qDeleteAll(second->m_videoTracks);
        second->m_videoTracks.clear();
    }

    manager.addConverItem(first, -1);
    manager.addConverItem(second, -1);
    QCOMPARE(manager.IsLosslessMerger(), mergeable);
    manager.ClearItems();
}

void TestBqVideoConvertManager::losslessEdgeCounts()
{
    BqVideoConvertManager manager;
    // An empty list is not mergeable, but a single item is, even with the subtitle value -3 that
    // blocks a pair.
    QVERIFY(!manager.IsLosslessMerger());
    BqVideoConvertItem* only = makeItem();
    only->m_editConfig.programInfo.subtlType = -3;
    manager.addConverItem(only, -1);
    QVERIFY(manager.IsLosslessMerger());

    // A third item that differs is found after a matching second.
    manager.GetItem(0)->m_editConfig.programInfo.subtlType = -1;
    manager.addConverItem(makeItem(), -1);
    BqVideoConvertItem* third = makeItem();
    third->m_audioTracks[0]->trackValueD = 6;
    manager.addConverItem(third, -1);
    QVERIFY(!manager.IsLosslessMerger());
    manager.ClearItems();
}

// The worker appends 300 items while this thread polls the list. Mismatches are counted instead of
// compared inside the loop, because a failing QCOMPARE would return while the thread is still
// joinable, and destroying a joinable std::thread ends the program.
void TestBqVideoConvertManager::workerAppendsWhileGuiReads()
{
    BqVideoConvertManager manager;
    const int total = 300;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < total; ++i) {
            // Created on the worker, the item starts with that thread as its QObject thread. Qt
            // lets an object be moved away only from the thread it lives on, so the hand-over has
            // to happen on the worker's side, within addConverItem.
            BqVideoConvertItem* item = new BqVideoConvertItem;
            item->m_strFileName = QStringLiteral("clip%1.mp4").arg(i);
            manager.addConverItem(item, -1);
        }
        done = true;
    });

    // The GUI side reads what the worker has appended so far, as the list
    // page does on each queued report.
    int seen = 0;
    int wrong = 0;
    // The flag is read before the count, and the worker sets it after its last append. Once it is
    // true the count is final, so the loop cannot end with items left unchecked.
    while (!done || seen < manager.GetItemCount()) {
        const int count = manager.GetItemCount();
        for (int i = seen; i < count; ++i) {
            BqVideoConvertItem* item = manager.GetItem(i);
            if (!item || item->Index() != i || item->m_strFileName != QStringLiteral("clip%1.mp4").arg(i))
                ++wrong;
        }
        seen = count;
        if (manager.GetItemList().size() < count)
            ++wrong;
        manager.IsLosslessMerger();
    }
    worker.join();
    QCOMPARE(wrong, 0);
    QCOMPARE(manager.GetItemCount(), total);
    // Made on the worker, the items now live on this thread so that their
    // slots can be reached by queued calls.
    QCOMPARE(manager.GetItem(total - 1)->thread(), QThread::currentThread());
    manager.ClearItems();
}

QTEST_GUILESS_MAIN(TestBqVideoConvertManager)
#include "test_BqVideoConvertManager.moc"
