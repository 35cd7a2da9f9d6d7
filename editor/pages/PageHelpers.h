#pragma once

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <climits>

#include "editor/QVEInitCtrlStyle.h"

// Small layout and input rules the picture and sound pages share.
namespace PageHelpers {

inline int bottomOf(const QWidget* w)
{
    return w->geometry().bottom();
}
inline int rightOf(const QWidget* w)
{
    return w->geometry().right();
}

// The typed number; a run of digits too long for an int counts as the largest.
inline int typedNumber(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok)
        return qMax(0, n);
    return text.isEmpty() ? 0 : INT_MAX;
}

// A page's caption: the editor's 12-point label, as high as its font.
inline void setCaption(QLabel* l, const QString& text)
{
    QVEInitCtrlStyle::SetLabel(l, text, 12);
    l->resize(l->width(), QFontMetrics(l->font()).height());
}

// Where an open-file dialog starts: the folder a file was last taken from
// through it, else the user's home. One per kind of file, for this run.
class LastFolder
{
public:
    QString start() const
    {
        if (!m_folder.isEmpty() && QFileInfo(m_folder).isDir())
            return m_folder;
        return QDir::homePath();
    }
    void chosen(const QString& file)
    {
        if (!file.isEmpty())
            m_folder = QFileInfo(file).absolutePath();
    }

private:
    QString m_folder;
};

} // namespace PageHelpers
