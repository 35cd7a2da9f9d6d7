#include "app/MainWindow.h"
#include "app/PlatformChoice.h"
#include "app/QBaseEvent.h"
#include "app/QFileOpenRelay.h"
#include "app/QLaunchOptions.h"
#include "app/QPlayDlgFactory.h"
#include "app/QSingleInstance.h"
#include "common/FreedMemory.h"
#include "common/QIAnyUtil.h"
#include "common/QUiAnyUtiliy.h"
#include "player/QPlayDlg.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>

namespace {

QStringList rawArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int answer(const QLaunchOptions& options)
{
    std::FILE* stream = options.action == QLaunchOptions::Error ? stderr : stdout;
    std::fputs(options.text.toLocal8Bit().constData(), stream);
    return options.exitCode();
}

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer before anything needs a display.
    const QLaunchOptions early = QLaunchOptions::parse(rawArguments(argc, argv), QDir::currentPath());
    if (early.action == QLaunchOptions::Help || early.action == QLaunchOptions::Version)
        return answer(early);

    FreedMemory::limitArenas();
    // Stay-on-top bars need a real X window stack: on Wayland, XWayland.
    PlatformChoice::apply();

    QUiAnyUtiliy::QDpiScaleInit();
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(JX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(JX_APP_ID));
    // Qt's own options (-platform, -display...) are gone from arguments() now.
    const QLaunchOptions options = QLaunchOptions::parse(QApplication::arguments(), QDir::currentPath());
    if (options.action != QLaunchOptions::Run)
        return answer(options);

    QSingleInstance instance;
    switch (instance.start(options.paths)) {
    case QSingleInstance::HandedOff:
        return 0;
    case QSingleInstance::Failed:
        std::fputs("VeltranoVideoConverter: the window already open did not answer\n", stderr);
        return 1;
    case QSingleInstance::Primary:
        break;
    }

    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(QIAnyUtil::getResourcePath() +
                     QStringLiteral("/icons/hicolor/%1x%1/apps/" JX_APP_ID ".png").arg(size));
    QApplication::setWindowIcon(icon);
    app.installNativeEventFilter(QBaseEvent::getInstance());
    QPlayDlgFactory::use<QPlayDlg>();
    // On the stack: its destructor stops running work after the loop ends.
    MainWindow window(nullptr);
    QFileOpenRelay relay(&window);
    QObject::connect(&instance, &QSingleInstance::sendOpenRequest, &relay, &QFileOpenRelay::openRequest);
    window.show();
    // Once the loop runs, so the import's progress shows over a painted window.
    QMetaObject::invokeMethod(
        &relay, [&relay, paths = options.paths] { relay.importPaths(paths); }, Qt::QueuedConnection);
    return app.exec();
}
