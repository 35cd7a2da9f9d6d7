// The General preferences page: what it reads, the radio pairs, and that Ok
// writes only what changed.
#include "app/GeneralWidget.h"
#include "common/QVideoSettingXml.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

// Seeds the settings file, builds a GeneralWidget on it, and checks the radio buttons or, after
// clicks and saveSetting(), what was written and announced. The settings file is the state the
// tests share: init() deletes it, store() fills it, and the page is expected to read it while it
// is constructed, so values have to be stored before the page exists. Slots ending in _data supply
// the rows for the slot of the same name.
class TestGeneralWidget : public QObject
{
    Q_OBJECT

    static QByteArray settingsFile()
    {
        // A file that cannot be opened gives an empty array, so a missing file and an empty one
        // compare as equal.
        QFile file(QVideoSettingXml::settingFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void store(const char* group, const char* item, const QString& value, const char* fallback)
    {
        // The result of this read is dropped; the write that follows decides which value the page
        // will find.
        QVideoSettingXml::GetItemValue(group, item, fallback);
        QVideoSettingXml::SetItemValue(group, item, value);
    }

private slots:
    // Qt Test runs init() before each test function and again before each data row, so no row sees
    // what an earlier one saved. Removing a file that is not there just returns false.
    void init() { QFile::remove(QVideoSettingXml::settingFilePath()); }

    void freshSettings()
    {
        GeneralWidget page;
        QVERIFY(page.m_radCloseUpdate->isChecked());
        QVERIFY(!page.m_radAutoUpdate->isChecked());
        QVERIFY(page.m_radExit->isChecked());
        QVERIFY(!page.m_radMin->isChecked());
        // isHidden() looks at the widget's own flag. The page is not shown here, so isVisible()
        // would be false for its children whatever their state.
        QVERIFY(page.m_GroupLanguage->isHidden());
        QCOMPARE(page.m_radCloseUpdate->text(), QStringLiteral("Close automatic updates"));
        QCOMPARE(page.m_radMin->text(), QStringLiteral("Minimize to Tray"));
        QCOMPARE(page.m_GroupUpdates->title(), QStringLiteral("Automatic updates"));
        QCOMPARE(page.m_GroupUpdates->font().weight(), 50);
        QVERIFY(page.m_GroupClose->styleSheet().contains(QLatin1String("#24232c")));
        QVERIFY(page.m_GroupClose->styleSheet().contains(QLatin1String("color: #d6d6d6")));
        // Opening the page creates both items with their defaults.
        QCOMPARE(QVideoSettingXml::GetItemValue("UPDATES_ITEM", "bIsAutoUpdate", "x"), QStringLiteral("N"));
        // The fallback "x" is neither Y nor N, so an item the page had not created would fail the
        // comparison.
        QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "x"), QStringLiteral("Y"));
    }

    void storedChoices_data()
    {
        QTest::addColumn<QString>("updates");
        QTest::addColumn<QString>("close");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("exits");
        QTest::newRow("Y and N") << "Y"
                                 << "N" << true << false;
        QTest::newRow("N and Y") << "N"
                                 << "Y" << false << true;
        // The match is exact: "y" selects m_radCloseUpdate in one group and m_radMin in the other,
        // just as "N" would.
        QTest::newRow("lower-case y counts as N") << "y"
                                                  << "y" << false << false;
        QTest::newRow("anything else counts as N") << "yes"
                                                   << "no" << false << false;
    }

    void storedChoices()
    {
        QFETCH(QString, updates);
        QFETCH(QString, close);
        QFETCH(bool, automatic);
        QFETCH(bool, exits);
        store("UPDATES_ITEM", "bIsAutoUpdate", updates, "N");
        store("CLOSE_ITEM", "bIsCloseDlg", close, "Y");
        GeneralWidget page;
        QCOMPARE(page.m_radAutoUpdate->isChecked(), automatic);
        // Both buttons of a pair are compared, so a pair with none or two checked fails. For "Y
        // and N" that means m_radAutoUpdate and m_radMin on, the other two off.
        QCOMPARE(page.m_radCloseUpdate->isChecked(), !automatic);
        QCOMPARE(page.m_radExit->isChecked(), exits);
        QCOMPARE(page.m_radMin->isChecked(), !exits);
    }

    // Clicks by button name, then Ok: what is written and what is announced.
    void saving_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("updates");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QList<bool>>("announced");
        QTest::addColumn<bool>("unchangedFile");
        QTest::newRow("nothing changed") << QStringList() << "N"
                                         << "Y" << QList<bool>() << true;
        QTest::newRow("checked button clicked again") << QStringList{"m_radExit", "m_radCloseUpdate"} << "N"
                                                      << "Y" << QList<bool>() << true;
        // What counts is the state at Ok against the stored one, not the number of clicks: both
        // pairs end where they began, so nothing is written or announced.
        QTest::newRow("changed and restored")
            << QStringList{"m_radAutoUpdate", "m_radMin", "m_radCloseUpdate", "m_radExit"} << "N"
            << "Y" << QList<bool>() << true;
        // sendUpdate belongs to the updates pair, so a changed close choice alters the file
        // without a signal.
        QTest::newRow("close choice only") << QStringList{"m_radMin"} << "N"
                                           << "N" << QList<bool>() << false;
        QTest::newRow("updates on") << QStringList{"m_radAutoUpdate"} << "Y"
                                    << "Y" << QList<bool>{true} << false;
    }

    void saving()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, updates);
        QFETCH(QString, close);
        QFETCH(QList<bool>, announced);
        QFETCH(bool, unchangedFile);
        GeneralWidget page;
        page.show();
        QSignalSpy spy(&page, &GeneralWidget::sendUpdate);
        // Taken after the page is built, because building it creates the default items; an earlier
        // snapshot would differ even when Ok writes nothing.
        const QByteArray before = settingsFile();
        for (const QString& name : clicks) {
            // Found by object name, so the names in the data rows must match those set in the
            // page. A wrong one fails the row instead of dereferencing null.
            auto* radio = page.findChild<QBQRadioButton*>(name);
            QVERIFY(radio);
            radio->click();
        }
        page.saveSetting();
        QCOMPARE(settingsFile() == before, unchangedFile);
        QCOMPARE(QVideoSettingXml::GetItemValue("UPDATES_ITEM", "bIsAutoUpdate", "x"), updates);
        QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "x"), close);
        // Comparing the counts first keeps spy.at(i) in range below.
        QCOMPARE(spy.count(), announced.size());
        for (int i = 0; i < announced.size(); ++i)
            QCOMPARE(spy.at(i).at(0).toBool(), announced.at(i));
    }

    void updatesOffIsAnnounced()
    {
        // Starts from a stored Y, since the rows of saving() start from N and so cannot cover the
        // announcement of false.
        store("UPDATES_ITEM", "bIsAutoUpdate", "Y", "N");
        GeneralWidget page;
        QSignalSpy spy(&page, &GeneralWidget::sendUpdate);
        page.m_radCloseUpdate->click();
        page.saveSetting();
        QCOMPARE(QVideoSettingXml::GetItemValue("UPDATES_ITEM", "bIsAutoUpdate", "x"), QStringLiteral("N"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
    }

    void layout()
    {
        GeneralWidget page;
        page.resize(450, 202);
        // grab() makes Qt deliver the pending resize and layout before painting, so the geometry
        // is up to date although the page is not shown.
        page.grab();
        QCOMPARE(page.m_GroupUpdates->geometry(), QRect(20, 5, 410, 80));
        // At a width of 450 the boxes keep 20 on both sides: 450 - 40 = 410. The first ends at 5 +
        // 80 = 85, which leaves 15 before the second at 100.
        QCOMPARE(page.m_GroupClose->geometry(), QRect(20, 100, 410, 80));
        QCOMPARE(page.m_radAutoUpdate->pos(), QPoint(20, 26));
        QCOMPARE(page.m_radExit->pos(), QPoint(20, 51));
    }
};

QTEST_MAIN(TestGeneralWidget)
#include "test_GeneralWidget.moc"
