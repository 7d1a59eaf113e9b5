#pragma once
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace zortest {

// Paints the window (so painting runs in every test run) and, when ZOR_GRAB_DIR names a folder, keeps the
// picture there as <name>.png for a person to look at. Pictures are never compared.
inline void keepGrab(QWidget* window, const QString& name) {
    const QPixmap picture = window->grab();
    const QString folder = qEnvironmentVariable("ZOR_GRAB_DIR");
    if (!folder.isEmpty()) picture.save(QDir(folder).filePath(name + ".png"));
}
inline void keepGrab(QWidget& window, const QString& name) { keepGrab(&window, name); }

}  // namespace zortest
