/*
 * Keeps the update preferences in a per-user INI file and builds the version-check address from
 * them. Each accessor opens its own QSettings object and the class holds no copy, so a changed
 * host shows in the next feedAddress.
 */
#include "platform/update/UpdateService.h"

#include <QSettings>

namespace {
const char* const kDefaultHost = "update.veltrano.example";
const char* const kDefaultKeyFile = "update_public_key.pem";

QSettings settings()
{
    // QSettings cannot be copied; returning the temporary directly relies on C++17 building it in
    // place.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Veltrano", "Veltrano Video Converter");
}
} // namespace

const char* UpdateService::feedAddressKey()
{
    return "JXUpdateFeedURL";
}
const char* UpdateService::publicKeyFileKey()
{
    return "JXUpdatePublicKeyFile";
}
const char* UpdateService::systemProfilingKey()
{
    return "JXUpdateSendsSystemProfile";
}

void UpdateService::setAutomaticChecks(bool on)
{
    settings().setValue("Update/AutomaticChecks", on);
}

bool UpdateService::automaticChecks()
{
    return settings().value("Update/AutomaticChecks", false).toBool();
}

QString UpdateService::host()
{
    return settings().value("Update/Host", QString(kDefaultHost)).toString();
}

void UpdateService::setHost(const QString& host)
{
    settings().setValue("Update/Host", host);
}

QString UpdateService::publicKeyFile()
{
    return settings().value("Update/PublicKeyFile", QString(kDefaultKeyFile)).toString();
}

QString UpdateService::feedAddress(const QString& productId, const QString& version)
{
    // The three-argument arg fills the markers in one pass, so a %2 inside the host is not taken
    // for a marker.
    return QString("https://%1/api/product/version?pid=%2&ver=%3").arg(host(), productId, version);
}

bool UpdateService::checkNow(QString* message)
{
    if (message)
        *message = QStringLiteral("no update service on this system");
    return false;
}
