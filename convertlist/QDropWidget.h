#pragma once

#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>

#include "core/QUtilThread.h"
#include "toolkit_b/frame/QBQWidget.h"

class BqVideoConvertItem;
class QTimer;
class QDragEnterEvent;
class QDropEvent;

// One import progress report, from the worker to the list page.
struct LoadingData
{
    QString path;        // "Searching..." while paths are expanded, else the source
    QString count;       // "%1/%2", empty while searching
    double progress = 0; // 0 to 100
};
Q_DECLARE_METATYPE(LoadingData)

// A source an import run could not take, with why in a few words for the
// user ("not a media file", "damaged", "unsupported").
struct SkippedSource
{
    QString path;
    QString reason;
};

// The drop target and import worker of the list page: turns paths (drops,
// the file dialog, disc folders, images, drives) into list items on its own
// thread and reports them by queued signals.
class QDropWidget : public QBQWidget, public QUtilThread
{
    Q_OBJECT

public:
    // The open-file dialog's filter; "%1" takes importPatterns(). The list
    // page translates it; folders import what it offers.
    static const char* const kImportFilter;
    static const char* const kImportVideoPatterns;
    // Audio, and the other endings a single import takes, for "All
    // Supported Formats" beside the video patterns.
    static const char* const kImportAudioPatterns;
    static const char* const kImportMorePatterns;
    static QString importPatterns();
    // The name endings a folder walk imports, lower case with their dot:
    // every pattern of the filter but "All files(*.*)", plus ".iso", ".cue".
    static const QStringList& folderSuffixes();
    static bool isFolderMediaName(const QString& fileName);
    // At most 10 file names with their reasons, then "and N more".
    static QString skippedText(const QList<SkippedSource>& skipped);

    explicit QDropWidget(QWidget* parent = nullptr);
    ~QDropWidget() override;

    void sendLoadingData(QString path, QString count, double progress);
    QStringList loadingEffectivePath(QStringList pathList);
    QStringList loadingFolder(QString folder);
    bool IsSupportFile(QString path);
    bool IsSupportSuffix(QString suffix);

    // The search timer's period; 2000 ms unless a test shortens it.
    void setSearchInterval(int ms);
    // What the last finished run skipped, in its order (GUI thread).
    QList<SkippedSource> skippedSources() const { return m_lastSkipped; }

signals:
    void emitConvertItem(BqVideoConvertItem* item);
    void emitExecuteFinished();
    void emitExecuteState(LoadingData data);

public slots:
    virtual void StartTraversalThread(QStringList pathList);
    void StopTraversalThread();
    void setNoSupportType(QString noSupportType);
    void traversalTimer();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void OnExecute() override;
    // The run's end on the GUI thread, behind its items; emits
    // emitExecuteFinished. A page that makes its rows later emits it later.
    virtual void executeEnded();

    QTimer* m_traversalTimer = nullptr;
    std::atomic<int> m_searchCount{0};
    QStringList m_pathList;
    std::atomic<bool> m_bStopTraversal{false};
    QString m_noSupportType;

private:
    int freezeSearchCount();
    void stopTimerFromWorker();
    // The items of one source (its programs or disc titles), probed on the
    // calling thread; not yet listed. A source that opens not at all says
    // why in `why`.
    QList<BqVideoConvertItem*> importSource(const QString& source, QString* why);
    void storeThumbnails(const QList<BqVideoConvertItem*>& items);
    void walkFolder(const QString& folder, QStringList& found);
    void skip(const QString& path, const QString& reason);
    static QString unreadableReason(const QString& path);

    // Set from the start of a run until its end reaches the GUI thread.
    bool m_bRunning = false;
    // Ticks and the worker's read of the count exclude each other: once the
    // worker has taken the count, no tick changes it.
    QMutex m_searchLock;
    bool m_bSearchFrozen = false;
    mutable QMutex m_typeLock;
    int m_searchInterval = 2000;
    // Worker side while a run goes; handed to m_lastSkipped with its end.
    QList<SkippedSource> m_skipped;
    QList<SkippedSource> m_lastSkipped;
};
