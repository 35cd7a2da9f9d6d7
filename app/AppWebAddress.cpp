/*
 * Builds the product's web addresses from three base strings and opens them in the browser. The
 * bases are function-local statics seeded from build macros, and setBases overwrites them for the
 * whole process, so later calls see the new values. An empty base gives an empty address, which
 * open answers with a message box instead of a browser launch.
 */
#include "app/AppWebAddress.h"

#include "toolkit_b/frame/QBQMessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace {

// Handed out by reference so that setBases can assign through it.
QString& homeBase()
{
    static QString value = QStringLiteral(JX_HOME_URL);
    return value;
}

QString& redirectBase()
{
    static QString value = QStringLiteral(JX_REDIRECT_BASE_URL);
    return value;
}

QString& downloadBase()
{
    static QString value = QStringLiteral(JX_DOWNLOAD_BASE_URL);
    return value;
}

} // namespace

QString AppWebAddress::homeUrl()
{
    return homeBase();
}

QString AppWebAddress::helpUrl()
{
    if (redirectBase().isEmpty())
        return QString();
    return redirectBase() + QStringLiteral("/api/product/redirect?pid=10001&page_type=help");
}

QString AppWebAddress::downloadUrl()
{
    if (downloadBase().isEmpty())
        return QString();
    return downloadBase() + QStringLiteral("/download.html");
}

void AppWebAddress::open(QWidget* parent, const QString& url)
{
    if (url.isEmpty()) {
        QBQMessageBox::ShowMessage(
            parent, QCoreApplication::translate("AppWebAddress", "No web address is configured for this build."),
            QString(), QBQMessageBox::NoIcon, QBQMessageBox::OkButton);
        return;
    }
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

QString AppWebAddress::linkHtml(const QString& url, const char* colour)
{
    if (url.isEmpty())
        return QString();
    const QString escaped = url.toHtmlEscaped();
    // Both arguments go in at one pass, so a %20 in the address is not taken for a placeholder.
    return QStringLiteral("<style> a {text-decoration: 1} </style> <a style='color: %1;' href = \"%2\"> %2</a>")
        .arg(QLatin1String(colour), escaped);
}

void AppWebAddress::setBases(const QString& home, const QString& redirect, const QString& download)
{
    homeBase() = home;
    redirectBase() = redirect;
    downloadBase() = download;
}
