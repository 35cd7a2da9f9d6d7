// The History window as a real window on the runner's X screen: the empty
// history with its logo and label, a filled one and the delete question,
// each kept as a screenshot in <build>/screenshots and checked for legible,
// unclipped content.
#include "tests/ShotChecks.h"
#include "app/AskMessageDlg.h"
#include "app/QConvertedDlg.h"
#include "toolkit_b/table/QBQBaseSortModel.h"

#include "tests/app/HistoryFixture.h"

#include <QPainter>
#include <QScrollBar>
#include <QtTest>

class TestQConvertedDlgScreens : public QObject
{
    Q_OBJECT

    HistoryFixture m_fx;

    static QString shotPath(const QString& name)
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(dir);
        return dir + "/" + name;
    }

    // The window over a plain desktop colour, as a user sees it.
    static QImage onDesktop(QWidget& w)
    {
        const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage desk(shot.size(), QImage::Format_ARGB32_Premultiplied);
        desk.setDevicePixelRatio(shot.devicePixelRatio());
        desk.fill(QColor(120, 130, 150));
        QPainter p(&desk);
        p.drawImage(0, 0, shot);
        return desk;
    }

    // Brightest and darkest grey of a region.
    static QPair<int, int> range(const QImage& image, const QRect& region)
    {
        int hi = 0, lo = 255;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) {
                const int l = qGray(image.pixel(x, y));
                hi = qMax(hi, l);
                lo = qMin(lo, l);
            }
        return {hi, lo};
    }

private slots:
    void init() { m_fx.reset(); }

    void emptyHistory()
    {
        QConvertedDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::qWait(50);
        QVERIFY(dlg.m_tableView->isHidden());
        QCOMPARE(dlg.m_labNothing->pos(), QPoint(217, 280));
        QCOMPARE(dlg.m_labNothing->size(), QSize(291, 31));
        QCOMPARE(dlg.m_labNothing->font().pixelSize(), 16);
        // Readable on the window's dark body: at least 4.5:1 (it was 1.1:1).
        const QImage empty = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double ratio = ShotChecks::textContrast(
            empty, QRect(dlg.m_labNothing->mapTo(&dlg, QPoint(0, 0)), dlg.m_labNothing->size()));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));

        bool asked = false;
        whenShown<AskMessageDlg>(
            &dlg,
            [&](AskMessageDlg* d) {
                asked = true;
                d->done(0);
            },
            300);
        QTest::mouseClick(dlg.m_btnDelete, Qt::LeftButton);
        QTest::keyClicks(dlg.m_editSearch, "mp4 (");
        QTest::qWait(350);
        QVERIFY(!asked);
        QCOMPARE(dlg.m_editSearch->text(), QStringLiteral("mp4 ("));
        QVERIFY(dlg.sortModel()->filterRegExp().isEmpty());
        dlg.m_editSearch->clear();

        const QImage shot = onDesktop(dlg);
        QVERIFY(shot.save(shotPath("history_empty.png")));
        // The logo sits above the label: painted, not the flat body.
        const auto logo = range(shot, QRect(310, 170, 100, 80));
        QVERIFY2(logo.first - logo.second > 20, qPrintable(QString("%1 %2").arg(logo.first).arg(logo.second)));
        // The title is drawn in the strip.
        const auto title = range(shot, QRect(320, 8, 90, 18));
        QVERIFY2(title.first > 180, qPrintable(QString::number(title.first)));
    }

    void filledHistory()
    {
        QList<HistoryRecord> records;
        const char* names[] = {"Holiday 2021.mp4", "interview_final.mkv", "small/small_1.mp4", "caf\xc3\xa9 (1).mov",
                               "Song of the sea.mp3"};
        const char* formats[] = {"MP4", "MKV", "MP4", "MOV", "MP3"};
        for (int i = 0; i < 5; ++i) {
            HistoryRecord r;
            r.path = QString::fromUtf8(names[i]);
            r.format = formats[i];
            r.size = QString("%1.%2 MB").arg(i + 1).arg(i * 3);
            r.time = QString("00:0%1:1%2").arg(i).arg(i);
            records << r;
        }
        // More rows than the table shows: the scroll bar appears.
        for (int i = 0; i < 12; ++i) {
            HistoryRecord r;
            r.path = QString("batch/part_%1.mp4").arg(i + 1, 2, 10, QChar('0'));
            r.size = QString("%1 KB").arg(300 + i * 7);
            records << r;
        }
        QVERIFY(m_fx.write(records));
        QConvertedDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // The pointer over the third row shows its buttons.
        QWidget* viewport = dlg.m_tableView->viewport();
        const QRect third = dlg.m_tableView->visualRect(dlg.sortModel()->index(2, 5));
        QTest::mouseMove(viewport, third.center());
        QTest::qWait(100);
        const QImage shot = onDesktop(dlg);
        QVERIFY(shot.save(shotPath("history_filled.png")));

        // Header text and row text legible over their backgrounds.
        const QPoint table = dlg.m_tableView->pos();
        const auto header = range(shot, QRect(table.x() + 8, table.y() + 5, 60, 15));
        QVERIFY2(header.first - header.second > 100, qPrintable(QString("%1 %2").arg(header.first).arg(header.second)));
        const int headerHeight = 25;
        const auto row = range(shot, QRect(table.x() + 8, table.y() + headerHeight + 27 + 6, 120, 15));
        QVERIFY2(row.first - row.second > 120, qPrintable(QString("%1 %2").arg(row.first).arg(row.second)));
        // The hovered row's buttons are painted in the last column.
        const QRect buttons = third.translated(table + QPoint(0, headerHeight)).adjusted(2, 4, -2, -4);
        const auto cells = range(shot, buttons);
        QVERIFY2(cells.first - cells.second > 60, qPrintable(QString("%1 %2").arg(cells.first).arg(cells.second)));
        QVERIFY(dlg.m_tableView->verticalScrollBar()->isVisible());
        // Nothing of the bottom row is cut: both controls lie inside the window.
        QVERIFY(dlg.rect().contains(dlg.m_btnDelete->geometry()));
        QVERIFY(dlg.rect().contains(dlg.m_editSearch->geometry()));
    }

    void deleteQuestion()
    {
        HistoryRecord r;
        r.path = "small/small_1.mp4";
        QVERIFY(m_fx.write({r}));
        QConvertedDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QImage shot;
        QRect label;
        QList<QRect> answers;
        whenShown<AskMessageDlg>(&dlg, [&](AskMessageDlg* d) {
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QTest::qWait(50);
            shot = onDesktop(*d);
            label = d->m_labMsg->geometry();
            answers = {d->m_btnCancel->geometry(), d->m_btnDelete->geometry(), d->m_btnMove->geometry()};
            QTest::keyClick(d, Qt::Key_Escape);
        });
        dlg.DeleteItemFile(dlg.sortModel()->index(0, 5));
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(shotPath("history_delete_question.png")));
        QCOMPARE(shot.size(), QSize(390, 175));
        // Both lines of the question fit and are legible.
        QVERIFY(QRect(0, 0, 390, 175).contains(label));
        QVERIFY(label.width() < 390 - 2 * 20);
        const auto text = range(shot, label);
        QVERIFY2(text.first - text.second > 120, qPrintable(QString("%1 %2").arg(text.first).arg(text.second)));
        for (const QRect& a : answers) {
            QVERIFY(QRect(0, 0, 390, 175).contains(a));
            const auto face = range(shot, a.adjusted(6, 5, -6, -5));
            QVERIFY2(face.first - face.second > 80, qPrintable(QString("%1 %2").arg(face.first).arg(face.second)));
        }
        // Escape changed nothing.
        QCOMPARE(HistoryFixture::recorded().size(), 1);
    }
};

QTEST_MAIN(TestQConvertedDlgScreens)
#include "test_QConvertedDlgScreens.moc"
