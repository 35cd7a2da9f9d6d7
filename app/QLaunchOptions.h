#pragma once

#include <QString>
#include <QStringList>

// The program's command line: VeltranoVideoConverter [options] [FILE|FOLDER]...
// Read without an application object, so --help and --version answer on a
// machine without a display.
class QLaunchOptions
{
public:
    enum Action
    {
        Run,
        Help,
        Version,
        Error
    };

    // `arguments` starts with the program's name; relative paths are taken
    // from `workingDir`, since another start's folder means nothing to the
    // window they may be handed to.
    static QLaunchOptions parse(const QStringList& arguments, const QString& workingDir);

    static QString helpText();
    static QString versionText();

    Action action = Run;
    // Absolute and clean, in the order given; a missing path is kept so the
    // import reports it as it reports one dropped.
    QStringList paths;
    // What Help and Version print on standard output, Error on standard error.
    QString text;
    int exitCode() const { return action == Error ? 1 : 0; }
};
