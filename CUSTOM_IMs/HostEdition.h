#pragma once
#include <QList>
#include <QPair>
#include <QString>

class PropertyBag;

// What makes one host program: its edition and the values its build gave it. The three programs share every
// line of code; each hands its own values to the main window.
struct HostEdition {
    enum Kind { Web, Care, Plain };
    Kind kind = Plain;
    QString program;       // the program's name: its single-instance lock and desktop entry
    QString serverHost;    // the operator's server for the carried-over server lists; empty: none written
    QList<QPair<QString, QString>> fileTypes;   // (utility program, extension) registered at every start

    // "P=.ext;Q=.ext2" as the build gives it; entries without "=" are skipped.
    static QList<QPair<QString, QString>> FileTypesFrom(const QString& text);
};

// The engine's design-time values of an edition, as the window hands them to the engine before it starts.
PropertyBag DesignProperties(HostEdition::Kind kind);
