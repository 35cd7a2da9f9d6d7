/*
 * Narrows the outputs to existing files of a writable kind, then writes the tags into them one by
 * one on a worker thread. start fills m_tags and m_outputs before the worker exists and changes
 * them only after joining the previous one, so the worker reads them without a lock. Its end
 * returns as a queued signal, which onWorkerDone turns into the public report.
 */
#include "core/QOutputTagWriter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

#include "core/BQInfoManager.h"

QOutputTagWriter::QOutputTagWriter(QObject* parent)
    : QObject(parent)
{
    // Queued because the worker emits this signal: the slot has to run on the owner's thread,
    // since Stop called on the worker returns without joining.
    connect(this, &QOutputTagWriter::emitWorkerDone, this, &QOutputTagWriter::onWorkerDone, Qt::QueuedConnection);
}

QOutputTagWriter::~QOutputTagWriter()
{
    Stop();
}

bool QOutputTagWriter::hasTags(const VEAudioTagInfo& t)
{
    for (const std::string* field : {&t.title, &t.artist, &t.album, &t.genre, &t.year, &t.track, &t.comment,
                                     &t.copyright, &t.albumArtist, &t.composer, &t.grouping, &t.disc, &t.cover})
        if (!field->empty())
            return true;
    return false;
}

bool QOutputTagWriter::isTaggable(const QString& path)
{
    static const QStringList kinds = {"wav", "wma", "mp3", "aac", "m4a", "mp4", "ogg", "ape", "flac"};
    return kinds.contains(QFileInfo(path).suffix().toLower());
}

bool QOutputTagWriter::start(const VEAudioTagInfo& tags, const QStringList& outputs)
{
    wait();
    if (!hasTags(tags))
        return false;
    QStringList taggable;
    for (const QString& path : outputs)
        if (!path.isEmpty() && isTaggable(path) && QFileInfo(path).isFile())
            taggable << path;
    if (taggable.isEmpty())
        return false;
    m_tags = tags;
    m_outputs = taggable;
    m_bBusy = true;
    if (!Start()) {
        m_bBusy = false;
        return false;
    }
    return true;
}

void QOutputTagWriter::wait()
{
    Stop();
    // The joined run's report is queued by now and belongs to nobody.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_bBusy = false;
}

void QOutputTagWriter::OnExecute()
{
    BQInfoManager writer;
    for (const QString& path : m_outputs) {
        // The tag library leaves a file it cannot write as it was.
        if (writer.setAudioTag(m_tags, path) != 0)
            qWarning("tags not written: %s keeps the tags of its conversion", qPrintable(path));
    }
    emit emitWorkerDone();
}

void QOutputTagWriter::onWorkerDone()
{
    if (!m_bBusy)
        return;
    // The worker may still be leaving OnExecute, so it is joined before the flag drops and
    // listeners hear of it.
    Stop();
    m_bBusy = false;
    emit emitTagsWritten();
}
