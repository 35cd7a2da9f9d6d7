/*
 * Turns the argument list into a finished record: what to do, which paths to import and what text
 * to print. Nothing is printed and the process is not ended here, so the caller acts on the
 * result. Help is looked at before version, and both before a parse error, so --help still answers
 * beside an unknown option.
 */
#include "app/QLaunchOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>

QString QLaunchOptions::helpText()
{
    return QStringLiteral("Usage: VeltranoVideoConverter [options] [FILE|FOLDER]...\n"
                          "Veltrano Video Converter " JX_VERSION "\n"
                          "\n"
                          "Adds the files and folders to the list, as Add Files and a drop do: video and\n"
                          "audio files, DVD and Blu-ray folders, ISO images and CUE sheets; a folder adds\n"
                          "the media files it holds. When the program is already running, they go to the\n"
                          "window that is open (without any, that window is raised) and this start ends.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     Displays this help.\n"
                          "  -v, --version  Displays version information.\n"
                          "\n"
                          "Arguments:\n"
                          "  FILE|FOLDER    Media files and folders to add to the list.\n");
}

QString QLaunchOptions::versionText()
{
    // JX_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
    return QStringLiteral("VeltranoVideoConverter " JX_VERSION "\n");
}

QLaunchOptions QLaunchOptions::parse(const QStringList& arguments, const QString& workingDir)
{
    QCommandLineParser parser;
    // With this mode -help is read as the long option help, not as the letters h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    QLaunchOptions options;
    // parse() only reports failure, where process() would print a message and end the program
    // itself.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        options.action = Help;
        options.text = helpText();
    } else if (parser.isSet(version)) {
        options.action = Version;
        options.text = versionText();
    } else if (!parsed) {
        options.action = Error;
        options.text = QStringLiteral("VeltranoVideoConverter: %1\nTry \"VeltranoVideoConverter --help\".\n")
                           .arg(parser.errorText());
    } else {
        const QDir base(workingDir);
        for (const QString& argument : parser.positionalArguments()) {
            // An empty argument would resolve to the working folder itself and bring in everything
            // there. Otherwise "../a.mp4" from /home/x becomes /home/a.mp4.
            if (!argument.isEmpty())
                options.paths << QDir::cleanPath(base.absoluteFilePath(argument));
        }
    }
    return options;
}
