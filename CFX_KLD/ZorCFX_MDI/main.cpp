#include <QApplication>

#include "frmMDI.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frmMDI window;
    if (!window.MDIForm_Load()) {
        // Another instance runs: this one ends once its box is closed.
        app.setQuitOnLastWindowClosed(true);
        return app.exec();
    }
    window.show();
    return app.exec();
}
