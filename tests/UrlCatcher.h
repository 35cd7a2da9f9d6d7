// Stands in for the desktop's opener in tests: installed with
// QDesktopServices::setUrlHandler(scheme, &catcher, "open"), it keeps the
// addresses the program asked to open instead of opening them.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};
