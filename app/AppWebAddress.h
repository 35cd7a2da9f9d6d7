#pragma once

#include <QString>

class QWidget;

// The maker's web pages, as this build was configured. An address left empty
// at configure time stays empty: nothing is opened and the user is told why.
class AppWebAddress
{
public:
    static QString homeUrl();
    static QString helpUrl();
    static QString downloadUrl();

    // Opens the address in the default browser, or shows that none is set.
    static void open(QWidget* parent, const QString& url);

    // The link label text of the small dialogs; empty without an address.
    static QString linkHtml(const QString& url, const char* colour);

    // Replaces the configured bases, so tests can run with and without them.
    static void setBases(const QString& home, const QString& redirectBase, const QString& downloadBase);
};
