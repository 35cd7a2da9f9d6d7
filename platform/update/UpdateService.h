#pragma once

#include <QString>

// Stands where a desktop self-update framework would: it keeps that
// framework's settings so the preferences and the information property list
// behave the same, and says plainly that no update service exists here.
class UpdateService
{
public:
    // Keys this layer owns in the bundle's information property list.
    static const char* feedAddressKey();
    static const char* publicKeyFileKey();
    static const char* systemProfilingKey();

    // Automatic checks on or off, kept in the user's settings.
    static void setAutomaticChecks(bool on);
    static bool automaticChecks();

    // The version-check address: https://<host>/api/product/version?pid=..&ver=..
    // The host is a setting ("Update/Host").
    static QString feedAddress(const QString& productId, const QString& version);
    static QString host();
    static void setHost(const QString& host);

    // The name of the update-signature key file in the resources; a setting.
    static QString publicKeyFile();

    // A user-initiated check: false with the reason in message.
    static bool checkNow(QString* message);
};
