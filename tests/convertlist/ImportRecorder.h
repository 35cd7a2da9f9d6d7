// Test side: what an import run sends, in the order it arrives on the GUI
// thread (the list page's view of it).
#pragma once

#include "convertlist/QDropWidget.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"

#include <QObject>
#include <QString>
#include <QVector>

// One flat record serves all three signals, and kind tells which fields carry data: state for
// State, the fields from null to disc for Item, none for Finished. The rest keep their defaults,
// so program is -1 wherever no item was read.
struct ImportEvent
{
    enum Kind
    {
        State,
        Item,
        Finished
    };
    Kind kind = State;
    LoadingData state;
    // Item: what it was built as (read on arrival; the list may go later).
    bool null = false;
    QString name;
    QString path;
    int program = -1;
    bool disc = false;
};

class ImportRecorder : public QObject
{
    Q_OBJECT
public:
    // The connections use the default type, so what the worker emits is queued to the thread this
    // recorder lives in, and events is filled there without a lock. They end with the recorder, so
    // a test can make a new one for each run on the same widget.
    explicit ImportRecorder(QDropWidget* widget)
    {
        connect(widget, &QDropWidget::emitExecuteState, this, &ImportRecorder::onState);
        connect(widget, &QDropWidget::emitConvertItem, this, &ImportRecorder::onItem);
        connect(widget, &QDropWidget::emitExecuteFinished, this, &ImportRecorder::onFinished);
    }

    QVector<ImportEvent> events;
    // Raised after the Finished event is stored, so a wait on this count sees the complete list.
    int finished = 0;

    QVector<ImportEvent> items() const
    {
        QVector<ImportEvent> list;
        for (const ImportEvent& e : events)
            if (e.kind == ImportEvent::Item)
                list << e;
        return list;
    }
    QStringList itemNames() const
    {
        QStringList names;
        for (const ImportEvent& e : items())
            names << e.name;
        return names;
    }
    int countOf(ImportEvent::Kind kind) const
    {
        int n = 0;
        for (const ImportEvent& e : events)
            n += e.kind == kind;
        return n;
    }
    // The events in a compact text form: "S:Searching...||0", "I:clip.mp4", "F".
    QStringList trace() const
    {
        QStringList list;
        for (const ImportEvent& e : events) {
            // arg() writes a double with six significant digits, so expected text must be made the
            // same way: 56.666... reads "56.6667" on both sides.
            if (e.kind == ImportEvent::State)
                list << QStringLiteral("S:%1|%2|%3").arg(e.state.path, e.state.count).arg(e.state.progress);
            else if (e.kind == ImportEvent::Item)
                list << (e.null ? QStringLiteral("I:null") : QStringLiteral("I:") + e.name);
            else
                list << QStringLiteral("F");
        }
        return list;
    }

public slots:
    void onState(LoadingData data)
    {
        ImportEvent e;
        e.state = data;
        events << e;
    }
    void onItem(BqVideoConvertItem* item)
    {
        ImportEvent e;
        e.kind = ImportEvent::Item;
        e.null = !item;
        // A null item is still stored as an event, with null set, so a test can see that it came.
        if (item) {
            e.name = item->m_strFileName;
            e.path = item->getFilePath();
            e.program = item->m_nProgramIndex;
            e.disc = item->m_bDisc;
        }
        events << e;
    }
    void onFinished()
    {
        ImportEvent e;
        e.kind = ImportEvent::Finished;
        events << e;
        ++finished;
    }
};
