#include "app/DriveScanner.h"

#include "app/QDriverClass.h"
#include "convertlist/QInfoHelpClass.h"

#include <QFutureWatcher>
#include <QtConcurrent>

DriveScanner::DriveScanner(QObject* parent)
    : QObject(parent)
    , m_watcher(new QFutureWatcher<QList<DriverInfo>>(this))
{
    connect(m_watcher, &QFutureWatcherBase::finished, this, &DriveScanner::onFinished);
}

// A scan still running finishes on its own; its list goes nowhere.
DriveScanner::~DriveScanner() = default;

QList<DriverInfo> DriveScanner::readableDiscs(const QList<DriverInfo>& volumes)
{
    QList<DriverInfo> readable;
    for (const DriverInfo& info : volumes) {
        if (!QDriverClass::isDVD(info))
            continue;
        DVDCheckedInfo checked;
        if (QInfoHelpClass::IsDVDCheckedFile(info.rootPath, &checked))
            readable.append(info);
    }
    return readable;
}

void DriveScanner::rescan()
{
    if (isScanning()) {
        m_again = true;
        return;
    }
    launch();
}

bool DriveScanner::isScanning() const
{
    return m_busy;
}

void DriveScanner::launch()
{
    m_busy = true;
    m_again = false;
    // Listing the volumes may stall on a drive spinning up: it goes too.
    m_watcher->setFuture(
        QtConcurrent::run([source = QDriverClass::volumeSource()] { return DriveScanner::readableDiscs(source()); }));
}

void DriveScanner::onFinished()
{
    m_busy = false;
    // The volumes changed while this scan ran: its list may be stale already.
    if (m_again) {
        launch();
        return;
    }
    emit drivesFound(m_watcher->result());
}
