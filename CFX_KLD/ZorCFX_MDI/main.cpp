#include <QApplication>

#include "frmMDI.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Its desktop entry's name: docks and Wayland show the entry's icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("ZorCfx"));
    frmMDI window;
    // When another instance runs, this one ends as soon as its box is closed.
    if (window.MDIForm_Load()) window.show();
    return app.exec();
}
