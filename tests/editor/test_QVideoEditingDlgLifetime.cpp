#include "editor/QVideoEditingDlg.h"

#include "tests/TestMedia.h"
#include "core/BqVideoConvertItem.h"
#include "platform/jxcodec/libJXCodec.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

// The editor window destroyed at each moment of its loading: it waits for
// its worker, which must never reach a window that is gone.
class TestQVideoEditingDlgLifetime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Global_Init(1, 0); }

    void neverShownGoesAtOnce()
    {
        auto* dlg = new QVideoEditingDlg;
        QElapsedTimer clock;
        clock.start();
        delete dlg;
        // Nothing was started, so there is nothing to wait for.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    void destroyedWhileLoading_data()
    {
        QTest::addColumn<QString>("moment");
        // The worker is opening the source.
        QTest::newRow("opening") << QStringLiteral("opening");
        // The worker is on its way to the blocking hand-over: the destructor
        // serves it and joins.
        QTest::newRow("hand-over") << QStringLiteral("hand-over");
        // The worker has ended; its completion is still queued.
        QTest::newRow("finishing") << QStringLiteral("finishing");
    }
    void destroyedWhileLoading()
    {
        QFETCH(QString, moment);
        BqVideoConvertItem item;
        QString source = TestMedia::fixture(QStringLiteral("count.mp4"));
        QVERIFY(item.setVideoPath(&source, 0, false));
        QPointer<QVideoEditingDlg> dlg = new QVideoEditingDlg;
        dlg->setVideoFile(item.getFilePath(), 0, 0);
        dlg->setEditConfig(item.m_editConfig);
        QObject context;
        bool deleted = false;
        const auto destroy = [&] {
            if (dlg && !deleted) {
                deleted = true;
                delete dlg.data();
            }
        };
        QTimer poll;
        if (moment == QLatin1String("opening")) {
            connect(&poll, &QTimer::timeout, &context, [&] {
                if (dlg && dlg->waitDialog())
                    destroy();
            });
            poll.start(1);
        } else if (moment == QLatin1String("hand-over")) {
            connect(dlg.data(), &QVideoEditingDlg::emitMediaCoverImage, &context, destroy, Qt::QueuedConnection);
        } else {
            connect(dlg.data(), &QVideoEditingDlg::emitThreadComplete, &context, destroy, Qt::QueuedConnection);
        }
        dlg->show();
        QTRY_VERIFY_WITH_TIMEOUT(deleted, 20000);
        QVERIFY(!dlg);
        QTest::qWait(200);
    }
};

QTEST_MAIN(TestQVideoEditingDlgLifetime)
#include "test_QVideoEditingDlgLifetime.moc"
