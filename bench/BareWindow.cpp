// The floor of the host programs' start: a bare Qt window of the same size, built the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("zor_bare_window"));
    QWidget window;
    window.resize(158, 400);
    window.show();
    return app.exec();
}
