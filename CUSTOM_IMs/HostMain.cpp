#include "HostMain.h"

#include <QApplication>
#include <QSystemTrayIcon>

#include "frmMain.h"

int HostMain(int argc, char** argv, HostEdition edition) {
    QApplication app(argc, argv);
    // Its desktop entry's name: docks and Wayland show the entry's icon for its windows.
    QGuiApplication::setDesktopFileName(edition.program);
    // The window stays when a box of the engine closes while it is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    frmMain window(edition, QSystemTrayIcon::isSystemTrayAvailable());
    window.Form_Load();
    return app.exec();
}
