// Tab in a long list: the reading order is found again at each press, so
// one press over a list of 1000 rows must stay within a frame (16 ms), the
// first one too.
// Rows stand in for the list's own: 24 widgets each, 4 of them controls.
// Run by hand: QT_QPA_PLATFORM=offscreen bench_focus [rows]
#include "bench/BenchStats.h"
#include "toolkit_b/controls/ReadingOrder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QString(argv[1]).toInt() : 1000;

    QWidget window;
    window.resize(918, 648);
    for (int i = 0; i < 12; ++i)
        (new QPushButton(&window))->setGeometry(20 + 40 * i, 10, 30, 30);
    auto* list = new QScrollArea(&window);
    list->setGeometry(8, 80, 902, 500);
    list->setFocusPolicy(Qt::ClickFocus);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    for (int r = 0; r < rows; ++r) {
        auto* row = new QWidget;
        row->setFixedHeight(71);
        for (int c = 0; c < 20; ++c)
            (new QLabel(QStringLiteral("x"), row))->setGeometry(10 + 40 * c, 5, 30, 20);
        for (int c = 0; c < 4; ++c)
            (new QPushButton(row))->setGeometry(450 + 100 * c, 38, 90, 23);
        layout->addWidget(row);
    }
    list->setWidget(content);
    list->setWidgetResizable(true);
    window.show();
    QCoreApplication::processEvents();

    window.activateWindow();
    QApplication::setActiveWindow(&window);
    std::vector<double> runs;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer clock;
        clock.start();
        ReadingOrder::focusNext(&window, true);
        runs.push_back(clock.nsecsElapsed() / 1e6);
    }
    const QString name = QStringLiteral("tab order over %1 rows").arg(rows);
    return BenchStats::check(qPrintable(name), runs, 16.0, "ms") ? 0 : 1;
}
