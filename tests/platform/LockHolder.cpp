// Starts as a copy of the program named by its argument would, says whether it runs alone, and then runs on
// until it is killed.
#include <QCoreApplication>
#include <cstdio>

#include "platform/SingleInstance.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    platform::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    std::puts(instance.RunsAlone() ? "alone" : "refused");
    std::fflush(stdout);
    return app.exec();
}
