#pragma once

// A history file written by the test for real output files: copies of the
// small fixture under a private output folder, and helpers that answer the
// history window's modal dialogs from a timer.
#include "tests/TestMedia.h"
#include "common/QConverterOperate.h"
#include "common/QVideoSettingXml.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

struct HistoryRecord
{
    QString path;       // absolute, or relative to the output folder
    bool exists = true; // a copy of small.mp4 is made at the path
    QString title;
    QString time = QStringLiteral("00:00:02");
    QString resolution = QStringLiteral("320x240");
    QString format = QStringLiteral("MP4");
    QString size = QStringLiteral("120 KB");
    QString preference;
};

class HistoryFixture
{
public:
    QTemporaryDir dir;

    // The output folder, with its trailing "/".
    QString out() const { return dir.path() + QStringLiteral("/Converted/"); }
    QString at(const QString& path) const { return QFileInfo(path).isAbsolute() ? path : out() + path; }

    void reset()
    {
        QFile::remove(QVideoSettingXml::convertedFilePath());
        QFile::remove(QVideoSettingXml::convertedFilePath() + ".bad");
        QDir(out()).removeRecursively();
        QDir().mkpath(out());
        QConverterOperate::setConverterPath(out());
    }

    static bool copyMedia(const QString& target)
    {
        QDir().mkpath(QFileInfo(target).absolutePath());
        return QFile::copy(TestMedia::fixture(QStringLiteral("small.mp4")), target);
    }

    bool write(const QList<HistoryRecord>& records) const
    {
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("ROOTITEM"));
        doc.appendChild(root);
        for (const HistoryRecord& r : records) {
            const QString path = at(r.path);
            if (r.exists && !QFileInfo::exists(path) && !copyMedia(path))
                return false;
            QDomElement item = doc.createElement(QStringLiteral("Path_item"));
            item.setAttribute(QStringLiteral("Converted_path_"), path);
            QDomElement info = doc.createElement(QStringLiteral("CONVERTED_INFO_"));
            info.setAttribute(QStringLiteral("Title_"), r.title);
            info.setAttribute(QStringLiteral("Time_"), r.time);
            info.setAttribute(QStringLiteral("Resolutin_"), r.resolution);
            info.setAttribute(QStringLiteral("Size_"), r.size);
            info.setAttribute(QStringLiteral("Format"), r.format);
            if (!r.preference.isEmpty())
                info.setAttribute(QStringLiteral("preferencePath_"), r.preference);
            item.appendChild(info);
            root.appendChild(item);
        }
        QDir().mkpath(QFileInfo(QVideoSettingXml::convertedFilePath()).absolutePath());
        return QVideoSettingXml::SaveXml(QVideoSettingXml::convertedFilePath(), doc);
    }

    // Output paths of the history file's records, in file order, reachable or not.
    static QStringList recorded()
    {
        QList<convertedInfo*> infos;
        QVideoSettingXml::analysisConvertedInfo(&infos);
        QStringList paths;
        for (convertedInfo* info : infos)
            paths << info->strConvertedPath;
        qDeleteAll(infos);
        return paths;
    }
};

// Acts on the first visible T among parent's children once it shows up;
// polls, since the dialog is made and run after this call.
template <class T>
void whenShown(QWidget* parent, std::function<void(T*)> act, int timeoutMs = 5000)
{
    auto* timer = new QTimer(parent);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, parent, [=] {
        for (T* candidate : parent->findChildren<T*>()) {
            if (!candidate->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            act(candidate);
            return;
        }
        if (started->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}
