#include <QApplication>

#include "frmMDI.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frmMDI window;
    window.show();
    return app.exec();
}
