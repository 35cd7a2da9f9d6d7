// Shared by the list page's tests: a page holding rows for given clips,
// and presses that move the cursor first, as a real press does (the band
// starts at the cursor).
#pragma once

#include <QCursor>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/convertlist/VideoConvertBarSupport.h"
#include "convertlist/QConvertBarManager.h"
#include "convertlist/QMainDlg.h"
#include "convertlist/VideoConvertBar.h"

namespace page {

// n copies of a small clip, named c00.mp4, c01.mp4, ... in dir.
inline QStringList makeClips(const QString& dir, int n)
{
    QStringList paths;
    for (int i = 0; i < n; ++i) {
        const QString path = QString("%1/c%2.mp4").arg(dir).arg(i, 2, 10, QLatin1Char('0'));
        if (!QFile::exists(path) && !QFile::copy(TestMedia::fixture("tiny.mp4"), path))
            return {};
        paths << path;
    }
    return paths;
}

// Rows made as the import makes them, without the worker.
inline bool addRows(QMainDlg& dlg, const QStringList& paths)
{
    for (const QString& path : paths) {
        BqVideoConvertItem* item = rows::add(path);
        if (!item)
            return false;
        dlg.addConvertItem(item);
    }
    // The page lays out the rows of one turn together at its end; a user
    // sees them only after that, and so do the presses below.
    QCoreApplication::processEvents();
    return true;
}

inline QList<VideoConvertBar*> bars(QMainDlg& dlg)
{
    return dlg.barManager()->bars();
}

inline QSet<int> selected(QMainDlg& dlg)
{
    QSet<int> set;
    const QList<VideoConvertBar*> list = bars(dlg);
    for (int i = 0; i < list.size(); ++i)
        if (list[i]->getMouseState() == QConvertMouseState_Selected)
            set << i;
    return set;
}

inline void click(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  Qt::MouseButton button = Qt::LeftButton)
{
    QCursor::setPos(widget->mapToGlobal(at));
    QTest::mousePress(widget, button, modifiers, at);
    QTest::mouseRelease(widget, button, modifiers, at);
}

inline void clickRow(QMainDlg& dlg, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    VideoConvertBar* bar = bars(dlg).at(row);
    click(bar, QPoint(bar->width() / 3, bar->height() / 2), modifiers);
}

} // namespace page
