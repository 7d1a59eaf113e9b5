#include <QApplication>

#include "frmMDI.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frmMDI window;
    // When another instance runs, this one ends as soon as its box is closed.
    if (window.MDIForm_Load()) window.show();
    return app.exec();
}
