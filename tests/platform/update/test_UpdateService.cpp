/*
 * Checks the update service's stored on/off setting, the feed address it builds, and its answer
 * where no service exists.
 */
#include "platform/update/UpdateService.h"

#include <QtTest>

class TestUpdateService : public QObject
{
    Q_OBJECT
private slots:
    void automaticChecksPersist()
    {
        // Automatic checks must be off before anything is stored; the test ends by switching them
        // off again.
        QVERIFY(!UpdateService::automaticChecks());
        UpdateService::setAutomaticChecks(true);
        QVERIFY(UpdateService::automaticChecks());
        UpdateService::setAutomaticChecks(false);
        QVERIFY(!UpdateService::automaticChecks());
    }

    void feedAddressUsesHostSetting()
    {
        // The built-in host has to be checked before setHost replaces it.
        QCOMPARE(UpdateService::feedAddress("10001", "3.0.0.13"),
                 QString("https://update.veltrano.example/api/product/version?pid=10001&ver=3.0.0.13"));
        UpdateService::setHost("updates.test");
        QCOMPARE(UpdateService::feedAddress("10001", "3.0.0.13"),
                 QString("https://updates.test/api/product/version?pid=10001&ver=3.0.0.13"));
    }

    void checkNowSaysThereIsNoService()
    {
        QString message;
        QVERIFY(!UpdateService::checkNow(&message));
        QCOMPARE(message, QString("no update service on this system"));
        // The message pointer is optional; the answer stays false without it.
        QVERIFY(!UpdateService::checkNow(nullptr));
    }
};

QTEST_APPLESS_MAIN(TestUpdateService)
#include "test_UpdateService.moc"
