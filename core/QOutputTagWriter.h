#pragma once

#include <QObject>
#include <QStringList>

#include <atomic>

#include "core/QUtilThread.h"
#include "core/VEAudioTagInfo.h"

// Writes an item's edited tags into its finished outputs on a worker of its
// own, so the GUI thread never waits for a file rewrite; reports on the
// thread that owns it once the worker has been joined.
class QOutputTagWriter : public QObject, public QUtilThread
{
    Q_OBJECT

public:
    explicit QOutputTagWriter(QObject* parent = nullptr);
    ~QOutputTagWriter() override;

    // True when the record holds a field the tag writer writes (not the
    // date, which is never written): a record never read leaves the
    // conversion's own tags alone.
    static bool hasTags(const VEAudioTagInfo& tags);
    // Outputs of a kind the tag library writes, by extension.
    static bool isTaggable(const QString& path);

    // Starts writing the tags into those outputs that take them; false when
    // there is nothing to write (no worker started, no report follows).
    bool start(const VEAudioTagInfo& tags, const QStringList& outputs);
    bool isBusy() const { return m_bBusy; }
    // Waits for a running write; its report is then dropped.
    void wait();

signals:
    void emitTagsWritten();
    void emitWorkerDone();

protected:
    void OnExecute() override;

private slots:
    void onWorkerDone();

private:
    VEAudioTagInfo m_tags;
    QStringList m_outputs;
    std::atomic<bool> m_bBusy{false};
};
