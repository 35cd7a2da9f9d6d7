#pragma once

#include "app/DriverInfo.h"

#include <QList>
#include <QObject>

template <typename T>
class QFutureWatcher;

// Finds the optical drives that hold a readable disc without holding up
// the GUI: the volume list and the disc checks (which may wait behind a
// disc being read elsewhere) run on a pool thread, and drivesFound comes on
// the scanner's own thread. A scan asked for while one runs is made once
// that one ends; only the newest list is reported.
class DriveScanner : public QObject
{
    Q_OBJECT
public:
    explicit DriveScanner(QObject* parent = nullptr);
    ~DriveScanner() override;

    void rescan();
    bool isScanning() const;

    // The work of one scan, on whatever thread calls it: the optical
    // volumes of the list that pass the disc check, in the list's order.
    static QList<DriverInfo> readableDiscs(const QList<DriverInfo>& volumes);

signals:
    // In the order of the volume list.
    void drivesFound(const QList<DriverInfo>& drives);

private:
    void launch();
    void onFinished();

    QFutureWatcher<QList<DriverInfo>>* m_watcher = nullptr;
    bool m_busy = false;
    bool m_again = false;
};
