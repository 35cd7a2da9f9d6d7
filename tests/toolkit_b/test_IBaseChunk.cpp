#include "toolkit_b/table/IBaseChunk.h"
#include "toolkit_b/table/QChunkControl.h"

#include <limits>
#include <QtTest>

// Row records and their typed store.
class TestIBaseChunk : public QObject
{
    Q_OBJECT

private slots:
    void newRecordDefaults()
    {
        IBaseChunk record;
        QCOMPARE(record.GetCheck(), 0);
        QVERIFY(record.getEnable());
        QVERIFY(record.getControlShow());
        QVERIFY(!record.isDeleted());
        QCOMPARE(record.getSortValue(), 0.0);
        QVERIFY(record.getDate().empty());
        for (int c = 0; c < 40; ++c)
            QVERIFY(record.getColumnEnable(c));
        // The check key is present from the start.
        QCOMPARE(record.getStringValue("Item_check_key"), std::string(4, '\0'));
    }

    void typedValuesRoundTrip()
    {
        IBaseChunk record;
        QCOMPARE(record.getIntValue("missing"), 0);
        QCOMPARE(record.getInt64Value("missing"), 0LL);
        QCOMPARE(record.getDoubleValue("missing"), 0.0);
        QVERIFY(!record.getBoolValue("missing"));
        QVERIFY(record.getStringValue("missing").empty());
        record.setIntValue("i", -5);
        record.setInt64Value("l", -(1LL << 40));
        record.setBoolValue("b", true);
        record.setDoubleValue("d", 2.5);
        record.setStringValue("s", std::string("a\0b", 3));
        QCOMPARE(record.getIntValue("i"), -5);
        QCOMPARE(record.getInt64Value("l"), -(1LL << 40));
        QVERIFY(record.getBoolValue("b"));
        QCOMPARE(record.getDoubleValue("d"), 2.5);
        QCOMPARE(record.getStringValue("s"), std::string("a\0b", 3));
        record.setIntValue("seven", 7);
        QCOMPARE(record.getStringValue("seven"), std::string("\x07\x00\x00\x00", 4));
        // One entry per key, whatever stored it before.
        record.setStringValue("seven", "x");
        QCOMPARE(record.getStringValue("seven"), std::string("x"));
    }

    void shortValuesAreZeroFilled_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("double of a bool") << 0;
        QTest::newRow("int64 of an int") << 1;
        QTest::newRow("int of an empty string") << 2;
    }

    void shortValuesAreZeroFilled()
    {
        // A typed read never runs past the bytes that are there.
        QFETCH(int, kind);
        IBaseChunk record;
        switch (kind) {
        case 0:
            record.setBoolValue("k", true);
            QCOMPARE(record.getDoubleValue("k"), std::numeric_limits<double>::denorm_min());
            QCOMPARE(record.getInt64Value("k"), 1LL);
            break;
        case 1:
            record.setIntValue("k", -1);
            QCOMPARE(record.getInt64Value("k"), 0xFFFFFFFFLL);
            break;
        case 2:
            record.setStringValue("k", "");
            QCOMPARE(record.getIntValue("k"), 0);
            QVERIFY(!record.getBoolValue("k"));
            break;
        }
    }

    void columnEnableBits()
    {
        IBaseChunk record;
        record.setColumnEnable(40, false);
        QVERIFY(record.getColumnEnable(40));
        record.setColumnEnable(3, false);
        QVERIFY(!record.getColumnEnable(3));
        for (int c = 0; c < 32; ++c)
            if (c != 3)
                QVERIFY(record.getColumnEnable(c));
        record.setColumnEnable(-1, false);
        QVERIFY(record.getColumnEnable(-1));
        record.setColumnEnable(3, true);
        QVERIFY(record.getColumnEnable(3));
    }

    void resetKeepsCheckAndDate()
    {
        IBaseChunk record;
        int owner = 0;
        record.SetID(9);
        record.SetOwner(&owner);
        record.SetTitle("title");
        record.SetCheck(2);
        record.setDate("2021-01-01");
        record.setHash("h");
        record.Reset();
        QCOMPARE(record.GetID(), 0);
        QVERIFY(!record.GetOwner());
        QVERIFY(record.GetTitle().empty());
        QCOMPARE(record.GetCheck(), 2);
        QCOMPARE(record.getDate(), std::string("2021-01-01"));
        QCOMPARE(record.getHash(), std::string("h"));
        QVERIFY(record.remove());
    }

    void locks()
    {
        IBaseChunk plain(false);
        plain.Lock();
        plain.Lock();
        plain.UnLock();
        IBaseChunk locked(true);
        locked.Lock();
        locked.UnLock();
        locked.Lock();
        locked.UnLock();
    }

    void chunkControl()
    {
        IBaseChunk record;
        QChunkControl* control = record.getChunkControl();
        QCOMPARE(record.getChunkControl(), control);
        // Only the addresses are filed; no widget is needed (and no GUI in this test).
        alignas(8) char storage[2] = {};
        QWidget* a = reinterpret_cast<QWidget*>(&storage[0]);
        QWidget* b = reinterpret_cast<QWidget*>(&storage[1]);
        QVERIFY(!control->getControlAttribute(a));
        control->addControl(nullptr, QChunkControl::controlButton);
        control->addControl(a, QChunkControl::controlButton);
        QCOMPARE(control->getControlAttribute(a)->type, QChunkControl::controlButton);
        QVERIFY(control->getControlAttribute(a)->shown);
        control->addControl(a, QChunkControl::controlProgress);
        QCOMPARE(control->getControlAttribute(a)->type, QChunkControl::controlProgress);
        QVERIFY(!control->getControlAttribute(b));
    }
};

QTEST_GUILESS_MAIN(TestIBaseChunk)
#include "test_IBaseChunk.moc"
