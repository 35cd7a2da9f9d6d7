#include "app/MainWindow.h"
#include "app/PlatformChoice.h"
#include "app/QBaseEvent.h"
#include "app/QPlayDlgFactory.h"
#include "common/FreedMemory.h"
#include "player/QPlayDlg.h"
#include "common/QUiAnyUtiliy.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    FreedMemory::limitArenas();
    // Stay-on-top bars need a real X window stack: on Wayland, XWayland.
    PlatformChoice::apply();

    QUiAnyUtiliy::QDpiScaleInit();
    QApplication app(argc, argv);
    app.installNativeEventFilter(QBaseEvent::getInstance());
    QPlayDlgFactory::use<QPlayDlg>();
    // On the stack: its destructor stops running work after the loop ends.
    MainWindow window(nullptr);
    window.show();
    return app.exec();
}
