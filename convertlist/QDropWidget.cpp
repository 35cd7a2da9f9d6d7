#include "convertlist/QDropWidget.h"

#include <QCollator>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QMimeDatabase>
#include <QMutexLocker>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include "convertlist/QInfoHelpClass.h"
#include "convertlist/ScopedInfoHandle.h"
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

QStringList QDropWidget::loadingEffectivePath(QStringList pathList)
{
    QStringList sources;
    for (const QString& entry : pathList) {
        if (m_bStopTraversal)
            break;
        if (QInfoHelpClass::IsDVDCheckedFile(entry))
            sources << entry;
        else if (!entry.isEmpty() && QFileInfo(entry).isDir())
            sources << loadingFolder(entry);
        else if (IsSupportFile(entry))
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

void QDropWidget::OnExecute()
{
    const QStringList sources = loadingEffectivePath(m_pathList);
    stopTimerFromWorker();
    const int c = freezeSearchCount();
    sendLoadingData(tr("Searching..."), QString(), c);
    const int n = sources.size();
    for (int i = 0; i < n && !m_bStopTraversal; ++i)
        importSource(sources.at(i), i, n, c);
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

void QDropWidget::importSource(const QString& source, int i, int n, int c)
{
    const QString count = QStringLiteral("%1/%2").arg(i + 1).arg(n);
    const double step = double(100 - c) / n;
    sendLoadingData(source, count, c + double((100 - c) * i) / n);

    ScopedInfoHandle handle;
    void* info = handle.get();
    const QByteArray utf8 = source.toUtf8();
    QString path = source;
    BqVideoConvertManager* manager = BqVideoConvertManager::getConvertManagerObject();

    // Items built, so that a source giving none is told of.
    int built = 0;
    DVDCheckedInfo checked;
    if (QInfoHelpClass::IsDVDCheckedFile(source, &checked)) {
        if (Info_OpenDVD(info, utf8.constData()) != 1) {
            skip(source, tr("damaged"));
            return;
        }
        const int titles = int(Info_GetProgrCount(info));
        if (checked.format == QLatin1String("DVD") || checked.format == QLatin1String("Bluray")) {
            for (int j = 0; j < titles; ++j) {
                if (m_bStopTraversal)
                    break;
                BqVideoConvertItem* item = manager->CreateConvertItemInfoEx(&path, info, j, true);
                built += item ? 1 : 0;
                emit emitConvertItem(item);
                sendLoadingData(source, count, c + i * step + (j + 1) * step / titles);
            }
        } else if (checked.format == QLatin1String("ACD")) {
            BqVideoConvertItem* item = manager->CreateConvertItemInfoEx(&path, info, 0, true);
            built += item ? 1 : 0;
            emit emitConvertItem(item);
            sendLoadingData(source, count, c + double((100 - c) * (i + 1)) / n);
        }
        if (built == 0 && !m_bStopTraversal)
            skip(source, tr("unsupported"));
        return;
    }

    if (Info_Open(info, utf8.constData()) != 1) {
        skip(source, unreadableReason(source));
        return;
    }
    const int programs = int(Info_GetProgrCount(info));
    for (int k = 0; k < programs; ++k) {
        if (m_bStopTraversal)
            break;
        BqVideoConvertItem* item = manager->CreateConvertItemInfoEx(&path, info, k, false);
        built += item ? 1 : 0;
        emit emitConvertItem(item);
        sendLoadingData(source, count, c + i * step + (k + 1) * step / programs);
    }
    if (built == 0 && !m_bStopTraversal)
        skip(source, tr("unsupported"));
}
