// Reordering and removing rows while the list converts, as the user does
// it in the main window: a row is dragged, a file dropped, every close
// button pressed. Run under AddressSanitizer too: an item a driver still
// holds must never be freed.
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>

#include "tests/convertlist/ConvertRunSupport.h"
#include "app/MainWindow.h"
#include "platform/jxcodec/libJXCodec.h"

class TestQMainDlgReorder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_out;

    static QList<BqVideoConvertItem*> items() { return rows::list()->GetItemList(); }

    // A row reorder as the drag ends on a row: its drop event.
    static void dragRow(VideoConvertBar* from, VideoConvertBar* onto, bool below)
    {
        QMimeData data;
        data.setData("application/x-dnditemdata", QByteArray());
        data.setText(QString::number(from->getIndex()));
        const QPoint at(onto->width() / 2, below ? onto->height() - 5 : 5);
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(onto, &enter);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(onto, &drop);
    }

    static void dropFile(QWidget* target, const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }

    // Row k shows item k: its item, its state's controls and overlay.
    static void checkRowsMatchItems(QMainDlg* dlg)
    {
        const QList<VideoConvertBar*> bars = page::bars(*dlg);
        const QList<BqVideoConvertItem*> list = items();
        QCOMPARE(bars.size(), list.size());
        for (int k = 0; k < bars.size(); ++k) {
            VideoConvertBar* bar = bars[k];
            QVERIFY(bar->getVideoItemInfo() == list[k]);
            const QConvertState state = list[k]->getConvertState();
            const bool held = state == QConvertState_Waiting || state == QConvertState_Converting;
            QVERIFY2(bar->m_btnClose->isEnabled() == !held, qPrintable(QString("row %1").arg(k)));
            QVERIFY2(bar->m_progressBar->isVisibleTo(bar) == (state == QConvertState_Converting),
                     qPrintable(QString("row %1").arg(k)));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        m_out = m_dir.path() + "/out";
    }

    void reorderDropAndCloseWhileConverting()
    {
        run::useMp4Format();
        QStringList sources;
        for (const char* name : {"a.mp4", "b.mp4", "c.mp4"}) {
            sources << m_dir.path() + "/" + name;
            QVERIFY(QFile::copy(TestMedia::fixture("hd720.mp4"), sources.last()));
        }
        MainWindow window;
        window.SetOutPath(m_out + "/");
        run::useMp4Format();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMainDlg* dlg = window.mainDlg();
        QVERIFY(page::addRows(*dlg, sources));
        QSignalSpy converting(dlg, &QMainDlg::emitIsStartConverter);
        QTest::mouseClick(window.m_btnConvert, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor(
            [] {
                const QList<BqVideoConvertItem*> list = items();
                return list.size() == 3 && list[0]->getConvertState() == QConvertState_Converting &&
                    list[2]->getConvertState() == QConvertState_Waiting;
            },
            60000));
        BqVideoConvertItem* first = items().at(0);

        // The converting first row goes below the waiting last one.
        dragRow(page::bars(*dlg).at(0), page::bars(*dlg).at(2), true);
        QCOMPARE(items().indexOf(first), 2);
        checkRowsMatchItems(dlg);

        // A file dropped meanwhile gets a row of its own at the end.
        dropFile(dlg, TestMedia::fixture("tiny.mp4"));
        QTRY_COMPARE_WITH_TIMEOUT(page::bars(*dlg).size(), 4, 30000);
        QCOMPARE(page::bars(*dlg).last()->getVideoName(), QString("tiny.mp4"));
        checkRowsMatchItems(dlg);

        // Every close button, as the pointer reaches each row.
        QList<QPointer<VideoConvertBar>> rows;
        for (VideoConvertBar* bar : page::bars(*dlg))
            rows << bar;
        for (const QPointer<VideoConvertBar>& bar : rows) {
            if (!bar)
                continue;
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(bar, &enter);
            QTest::mouseClick(bar->m_btnClose, Qt::LeftButton);
        }
        // Only the dropped, idle row went; every held item is still listed.
        QCOMPARE(items().size(), 3);
        QVERIFY(items().contains(first));
        checkRowsMatchItems(dlg);

        QVERIFY(QTest::qWaitFor([&] { return !converting.isEmpty() && converting.last().at(0).toBool() == false; },
                                300000));
        const QStringList outputs = run::filesBelow(m_out);
        QCOMPARE(outputs.size(), 3);
        for (const QString& output : outputs)
            QVERIFY2(run::seconds(output) > 9.0, qPrintable(output));
        QCOMPARE(page::bars(*dlg).size(), 0);
    }
};

QTEST_MAIN(TestQMainDlgReorder)
#include "test_QMainDlgReorder.moc"
