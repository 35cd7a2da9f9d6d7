#include "convertlist/QDropWidget.h"

#include <QCollator>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QHash>
#include <QMimeDatabase>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "common/FreedMemory.h"
#include "convertlist/QInfoHelpClass.h"
#include "convertlist/ScopedInfoHandle.h"
#include "convertlist/VideoConvertBar.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"

const char* const QDropWidget::kImportFilter = QT_TRANSLATE_NOOP(
    "QMainDlg",
    "All Supported Formats(%1);;Apple Video files(*.m4v);;AVI Video files(*.avi);;High-definition files(*.mts *.ts "
    "*.m2ts *.m2t *.tp *.trp);; MPEG4 files(*.mp4 *.m4v);;MPEG files(*.mpg *.mpeg);;3GP files(*.3gp *.3g2);;Windows "
    "Media Video(*.wmv *.asf);; Real Media files(*.rm *.rmvb);;audio files(*.wav *.mp3 *.aac *.m4a *.wma *.ogg *.ape "
    "*.flac);;Video CD files(*.dat);; Quick Time files(*.mov);; Flash Video files(*.flv *.f4v);;MKV files(*.mkv);; "
    "Digital Video files(*.dv);;Microsoft Digital Video Recorder(*.dvr-ms);; Raw h.264 Video files(*.h.264);; "
    "Nullsoft Stream Video(*.nsv);;Unprotected VOB Files(*.vob);;WEBM Files(*.webm);;OGV Files(*.ogv);;All "
    "files(*.*)");

const char* const QDropWidget::kImportVideoPatterns =
    "*.m4v *.avi *.mts *.ts *.m2ts *.m2t *.tp *.trp *.mp4 *.mpg *.mpeg *.3gp *.3g2 *.wmv *.asf *.rm *.rmvb *.dat "
    "*.mov *.flv *.f4v *.mkv *.dv *.dvr-ms *.h.264 *.nsv *.vob *.webm *.ogv";

const char* const QDropWidget::kImportAudioPatterns = "*.wav *.mp3 *.aac *.m4a *.wma *.ogg *.ape *.flac";

// Containers the library reads that no entry of the filter names: a single
// such file imports, so a folder of them must too.
const char* const QDropWidget::kImportMorePatterns =
    "*.mka *.mk3d *.opus *.oga *.aif *.aiff *.aifc *.mxf *.m2v *.m1v *.m2p *.ac3 *.eac3 *.dts *.mp2 *.wv *.amr "
    "*.au *.caf *.ogm";

QString QDropWidget::importPatterns()
{
    return QString::fromLatin1(kImportVideoPatterns) + QLatin1Char(' ') + QString::fromLatin1(kImportAudioPatterns) +
        QLatin1Char(' ') + QString::fromLatin1(kImportMorePatterns);
}

QString QDropWidget::skippedText(const QList<SkippedSource>& skipped)
{
    const int shown = qMin(skipped.size(), 10);
    QStringList lines;
    lines << (skipped.size() == 1 ? tr("This file was not added:") : tr("These files were not added:"));
    for (int i = 0; i < shown; ++i)
        lines << tr("%1: %2").arg(QFileInfo(skipped.at(i).path).fileName(), skipped.at(i).reason);
    if (skipped.size() > shown)
        lines << tr("and %1 more").arg(skipped.size() - shown);
    return lines.join(QLatin1Char('\n'));
}

const QStringList& QDropWidget::folderSuffixes()
{
    static const QStringList suffixes = [] {
        QStringList list;
        const QString filter = QString::fromLatin1(kImportFilter).arg(importPatterns());
        for (const QString& part : filter.split(QStringLiteral(";;"))) {
            const QString entry = part.trimmed();
            if (entry == QLatin1String("All files(*.*)"))
                continue;
            const int open = entry.indexOf(QLatin1Char('('));
            const int close = entry.lastIndexOf(QLatin1Char(')'));
            if (open < 0 || close <= open)
                continue;
            const QStringList patterns =
                entry.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& pattern : patterns) {
                if (pattern.startsWith(QLatin1String("*.")))
                    list << pattern.mid(1).toLower();
            }
        }
        // Images and CUE sheets met in a folder are probed as discs.
        list << QStringLiteral(".iso") << QStringLiteral(".cue");
        list.removeDuplicates();
        return list;
    }();
    return suffixes;
}

bool QDropWidget::isFolderMediaName(const QString& fileName)
{
    for (const QString& suffix : folderSuffixes()) {
        if (fileName.size() > suffix.size() && fileName.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QDropWidget::QDropWidget(QWidget* parent)
    : QBQWidget(parent)
{
    qRegisterMetaType<LoadingData>("LoadingData");
    qRegisterMetaType<BqVideoConvertItem*>("BqVideoConvertItem*");
    m_traversalTimer = new QTimer(this);
    connect(m_traversalTimer, &QTimer::timeout, this, &QDropWidget::traversalTimer);
    setAcceptDrops(true);
}

QDropWidget::~QDropWidget()
{
    // The worker reads this object's members: it leaves before they go.
    m_bStopTraversal = true;
    QUtilThread::Stop();
    m_traversalTimer->stop();
}

void QDropWidget::setSearchInterval(int ms)
{
    m_searchInterval = ms;
}

void QDropWidget::sendLoadingData(QString path, QString count, double progress)
{
    LoadingData data;
    data.path = path;
    data.count = count;
    data.progress = progress;
    emit emitExecuteState(data);
}

void QDropWidget::StartTraversalThread(QStringList pathList)
{
    if (pathList.isEmpty())
        return;
    if (m_bRunning) {
        qDebug("QDropWidget: an import is running, the new one is refused");
        return;
    }
    // The previous run has emitted its end; its thread is joined before the
    // members it read change.
    QUtilThread::Stop();
    m_searchCount = 0;
    m_pathList = pathList;
    m_skipped.clear();
    m_bStopTraversal = false;
    {
        QMutexLocker lock(&m_searchLock);
        m_bSearchFrozen = false;
    }
    m_bRunning = true;
    sendLoadingData(tr("Searching..."), QString(), 0);
    m_traversalTimer->start(m_searchInterval);
    if (!Start()) {
        m_traversalTimer->stop();
        m_bRunning = false;
        emit emitExecuteFinished();
    }
}

void QDropWidget::StopTraversalThread()
{
    m_traversalTimer->stop();
    m_bStopTraversal = true;
}

void QDropWidget::setNoSupportType(QString noSupportType)
{
    QMutexLocker lock(&m_typeLock);
    m_noSupportType = noSupportType;
}

void QDropWidget::traversalTimer()
{
    int value = 0;
    {
        QMutexLocker lock(&m_searchLock);
        if (m_bSearchFrozen) {
            m_traversalTimer->stop();
            return;
        }
        const int old = m_searchCount.fetch_add(1);
        value = old + 1;
        if (old >= 20)
            m_traversalTimer->stop();
    }
    sendLoadingData(tr("Searching..."), QString(), value);
}

int QDropWidget::freezeSearchCount()
{
    QMutexLocker lock(&m_searchLock);
    m_bSearchFrozen = true;
    return m_searchCount.load();
}

void QDropWidget::stopTimerFromWorker()
{
    // The timer belongs to the GUI thread. The stop arrives before this
    // run's end, so it never reaches the timer of a later run.
    QMetaObject::invokeMethod(
        this, [this] { m_traversalTimer->stop(); }, Qt::QueuedConnection);
}

void QDropWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
    else
        event->ignore();
}

void QDropWidget::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    QStringList paths;
    for (const QUrl& url : urls)
        paths << url.toLocalFile();
    StartTraversalThread(paths);
}

namespace {

// Only the folder's own entries: enough to tell why a folder of links gave nothing.
bool holdsLinks(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    return std::any_of(entries.begin(), entries.end(), [](const QFileInfo& e) { return e.isSymLink(); });
}

} // namespace

QStringList QDropWidget::loadingEffectivePath(QStringList pathList)
{
    QStringList sources;
    for (const QString& entry : pathList) {
        if (m_bStopTraversal)
            break;
        if (QInfoHelpClass::IsDVDCheckedFile(entry))
            sources << entry;
        else if (!entry.isEmpty() && QFileInfo(entry).isDir()) {
            const QStringList inside = loadingFolder(entry);
            // A dropped folder that gives nothing would otherwise do nothing
            // at all: it is named with the rest.
            if (inside.isEmpty() && !m_bStopTraversal)
                skip(QDir::cleanPath(entry),
                     holdsLinks(entry) ? tr("no media files in it; links are not followed")
                                       : tr("no media files in it"));
            sources << inside;
        } else if (IsSupportFile(entry))
            sources << entry;
        else if (!entry.isEmpty())
            skip(entry, QFileInfo::exists(entry) ? tr("unsupported") : tr("not found"));
    }
    return sources;
}

QStringList QDropWidget::loadingFolder(QString folder)
{
    QStringList found;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return found;
    walkFolder(QFileInfo(folder).absoluteFilePath(), found);
    return found;
}

// As a file manager lists them: the folder's own files in natural name
// order (part2 before part10), then each subfolder the same way. Links are
// neither listed nor followed; hidden files and folders are left out.
void QDropWidget::walkFolder(const QString& folder, QStringList& found)
{
    // The C locale compares code points and ignores the numeric mode: such
    // a system sorts as English does.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto natural = [&collator](const QFileInfo& a, const QFileInfo& b) {
        const int order = collator.compare(a.fileName(), b.fileName());
        return order != 0 ? order < 0 : a.fileName() < b.fileName();
    };
    const QDir dir(folder);
    QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::NoSort);
    std::sort(files.begin(), files.end(), natural);
    for (const QFileInfo& info : qAsConst(files)) {
        if (m_bStopTraversal)
            return;
        const QString path = info.absoluteFilePath();
        if (isFolderMediaName(info.fileName()) && IsSupportFile(path))
            found << path;
    }
    QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
    std::sort(folders.begin(), folders.end(), natural);
    for (const QFileInfo& info : qAsConst(folders)) {
        if (m_bStopTraversal)
            return;
        walkFolder(info.absoluteFilePath(), found);
    }
}

void QDropWidget::skip(const QString& path, const QString& reason)
{
    m_skipped << SkippedSource{path, reason};
}

// Why a file the library could not open is no media: text or a picture is
// not a media file; anything else that claims a media name is damaged.
QString QDropWidget::unreadableReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return tr("not found");
    if (info.size() == 0)
        return tr("damaged");
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent);
    const QString name = type.name();
    if (name.startsWith(QLatin1String("video/")) || name.startsWith(QLatin1String("audio/")) ||
        type.inherits(QStringLiteral("application/ogg")) || name.contains(QLatin1String("matroska")) ||
        name.contains(QLatin1String("realmedia")) || name == QLatin1String("application/mxf"))
        return tr("damaged");
    if (type.isDefault() && isFolderMediaName(info.fileName()))
        return tr("damaged");
    return tr("not a media file");
}

bool QDropWidget::IsSupportFile(QString path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = path.mid(dot).toLower();
    QMutexLocker lock(&m_typeLock);
    return !m_noSupportType.contains(extension);
}

bool QDropWidget::IsSupportSuffix(QString suffix)
{
    QMutexLocker lock(&m_typeLock);
    return !m_noSupportType.contains(suffix.toLower());
}

namespace {

// How often, while sources are listed, the memory they freed is given back.
constexpr qint64 kGiveBackMs = 250;

// Optical drives and disc images seek slowly: at most two of their sources
// are read at once, whatever the pool's size.
class DiscTurns
{
public:
    static constexpr int kAtOnce = 2;

    void enter(const QString& disc)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_free.wait(lock, [&] { return m_busy.value(disc) < kAtOnce; });
        ++m_busy[disc];
    }
    void leave(const QString& disc)
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        --m_busy[disc];
        m_free.notify_all();
    }

private:
    // The standard library's locks, which the thread sanitizer sees, as for
    // the import's hand-over below.
    std::mutex m_lock;
    std::condition_variable m_free;
    QHash<QString, int> m_busy;
};

DiscTurns& discTurns()
{
    static DiscTurns turns;
    return turns;
}

// The drive of a disc folder, or the image file itself.
QString discOf(const QString& source)
{
    const QFileInfo file(source);
    if (file.isDir()) {
        const QByteArray device = QStorageInfo(source).device();
        if (!device.isEmpty())
            return QString::fromLocal8Bit(device);
    }
    return file.canonicalFilePath().isEmpty() ? source : file.canonicalFilePath();
}

// Items probed for a run that stopped: they belong to the GUI thread.
void dropItems(const QList<BqVideoConvertItem*>& items)
{
    for (BqVideoConvertItem* item : items)
        if (item)
            item->deleteLater();
}

} // namespace

// Sources are probed (and their thumbnails taken) on a bounded pool, and
// listed here, in the user's order, as each one's turn comes.
void QDropWidget::OnExecute()
{
    const QStringList sources = loadingEffectivePath(m_pathList);
    stopTimerFromWorker();
    const int c = freezeSearchCount();
    sendLoadingData(tr("Searching..."), QString(), c);
    const int n = sources.size();

    // Not QMutex: Qt's is locked inside its own library, which the thread
    // sanitizer does not see, and it reported the hand-over of a source done
    // as a race whenever the worker found it done without waiting.
    std::mutex lock;
    std::condition_variable doneOne;
    std::vector<QList<BqVideoConvertItem*>> found(size_t(qMax(n, 0)));
    std::vector<QString> why(size_t(qMax(n, 0)));
    std::vector<char> done(size_t(qMax(n, 0)), 0);
    QThreadPool pool;
    // Half the cores: each thumbnail may decode on a few threads, and the
    // GUI thread, which makes the rows, must not wait for a core.
    pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() / 2));
    for (int i = 0; i < n; ++i)
        pool.start([&, i] {
            QList<BqVideoConvertItem*> items;
            QString reason;
            if (!m_bStopTraversal)
                items = importSource(sources.at(i), &reason);
            storeThumbnails(items);
            const std::lock_guard<std::mutex> locked(lock);
            found[size_t(i)] = items;
            why[size_t(i)] = reason;
            done[size_t(i)] = 1;
            doneOne.notify_all();
        });

    BqVideoConvertManager* manager = BqVideoConvertManager::getConvertManagerObject();
    const double step = n > 0 ? double(100 - c) / n : 0;
    int listed = 0;
    // The thumbnails free hundreds of megabytes a second of large pictures.
    // Given back a little at a time they are reused in place, and each
    // trim is short; once at the end, the heap had grown past a gigabyte
    // and its trim held the allocator, and with it the window, for 130 ms.
    QElapsedTimer sinceGiven;
    sinceGiven.start();
    for (; listed < n && !m_bStopTraversal; ++listed) {
        const QString& source = sources.at(listed);
        const QString count = QStringLiteral("%1/%2").arg(listed + 1).arg(n);
        sendLoadingData(source, count, c + listed * step);
        QList<BqVideoConvertItem*> items;
        QString reason;
        {
            std::unique_lock<std::mutex> locked(lock);
            doneOne.wait(locked, [&] { return done[size_t(listed)] != 0; });
            items.swap(found[size_t(listed)]);
            reason.swap(why[size_t(listed)]);
        }
        // Items listed, so that a source giving none is told of.
        int built = 0;
        for (int k = 0; k < items.size(); ++k) {
            if (m_bStopTraversal) {
                dropItems(items.mid(k));
                break;
            }
            BqVideoConvertItem* item = manager->AppendProbedItem(items.at(k));
            built += item ? 1 : 0;
            emit emitConvertItem(item);
            sendLoadingData(source, count, c + listed * step + (k + 1) * step / items.size());
        }
        if (built == 0 && !m_bStopTraversal)
            skip(source, reason.isEmpty() ? tr("unsupported") : reason);
        if (sinceGiven.elapsed() >= kGiveBackMs) {
            FreedMemory::giveBack();
            sinceGiven.restart();
        }
    }
    // Stopped: what the pool still probes is not listed.
    pool.waitForDone();
    {
        // The pool's own wait is Qt's, unseen by the sanitizer as above.
        const std::lock_guard<std::mutex> locked(lock);
        for (int i = listed; i < n; ++i)
            dropItems(found[size_t(i)]);
    }
    // The probes' and thumbnails' buffers are freed now.
    FreedMemory::giveBack();
    // A cancelled run tells nothing of what it skipped: the user stopped it.
    QList<SkippedSource> skipped;
    if (!m_bStopTraversal)
        skipped = std::move(m_skipped);
    m_skipped.clear();
    // The end is emitted on the GUI thread, behind every report and item
    // this run has queued there: once it arrives the next run may start.
    QMetaObject::invokeMethod(
        this,
        [this, skipped] {
            m_bRunning = false;
            m_lastSkipped = skipped;
            executeEnded();
        },
        Qt::QueuedConnection);
}

void QDropWidget::executeEnded()
{
    emit emitExecuteFinished();
}

// The thumbnail files are written here, beside the probes, so that a row
// only takes the finished picture and path.
void QDropWidget::storeThumbnails(const QList<BqVideoConvertItem*>& items)
{
    for (BqVideoConvertItem* item : items)
        if (item && item->m_pCoverImage && !m_bStopTraversal)
            item->storeThumbnail(VideoConvertBar::getThumbnailPath(item->m_strFilePath, QStringLiteral("JPG")));
}

QList<BqVideoConvertItem*> QDropWidget::importSource(const QString& source, QString* why)
{
    QList<BqVideoConvertItem*> items;
    ScopedInfoHandle handle;
    void* info = handle.get();
    const QByteArray utf8 = source.toUtf8();
    QString path = source;
    // A program that is not media stays as a null entry: it is reported
    // as before, in its place.
    auto probe = [&](int program, bool disc) {
        items << BqVideoConvertManager::ProbeConvertItem(&path, info, program, disc);
    };

    DVDCheckedInfo checked;
    if (QInfoHelpClass::IsDVDCheckedFile(source, &checked)) {
        const QString disc = discOf(source);
        discTurns().enter(disc);
        if (Info_OpenDVD(info, utf8.constData()) == 1) {
            const int titles = int(Info_GetProgrCount(info));
            if (checked.format == QLatin1String("DVD") || checked.format == QLatin1String("Bluray")) {
                for (int j = 0; j < titles && !m_bStopTraversal; ++j)
                    probe(j, true);
            } else if (checked.format == QLatin1String("ACD")) {
                probe(0, true);
            }
        } else {
            *why = tr("damaged");
        }
        discTurns().leave(disc);
        return items;
    }

    if (Info_Open(info, utf8.constData()) != 1) {
        *why = unreadableReason(source);
        return items;
    }
    const int programs = int(Info_GetProgrCount(info));
    for (int k = 0; k < programs && !m_bStopTraversal; ++k)
        probe(k, false);
    return items;
}
