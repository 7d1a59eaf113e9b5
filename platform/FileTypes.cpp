#include "platform/FileTypes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

bool safeName(const QString& program) {
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]{0,63}$"));
    return name.match(program).hasMatch();
}

bool safeExtension(const QString& extension) {
    static const QRegularExpression ext(QStringLiteral("^\\.[A-Za-z0-9]{1,16}$"));
    return ext.match(extension).hasMatch();
}

// A path the entry can carry: absolute, and no control characters (a line break would start a new key).
bool safePath(const QString& path) {
    if (!QDir::isAbsolutePath(path)) return false;
    return std::none_of(path.begin(), path.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// A string value of a desktop entry: the backslash is escaped.
QString entryString(const QString& text) {
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\"));
    return out;
}

// One argument of Exec, quoted: inside the quotes '"', '`', '$' and '\' are escaped, then the whole value is a
// string value (its backslashes escaped again), and '%' is doubled so it is no field code.
QString execArgument(const QString& argument) {
    QString quoted;
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'%', QStringLiteral("%%"));
    return entryString(u'"' + quoted + u'"');
}

bool writeIfChanged(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return false;
    old.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

}  // namespace

QString fileTypeFolder() {
    const QString home = qEnvironmentVariable("ZOR_HOME");
    if (!home.isEmpty()) return home + QStringLiteral("/share");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString fileTypeName(const FileType& type) { return QStringLiteral("application/x-") + type.program.toLower(); }

QString mimePackageText(const FileType& type) {
    if (!safeName(type.program) || !safeExtension(type.extension)) return {};
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2 file</comment>\n"
                          "    <glob pattern=\"*%3\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(fileTypeName(type), type.program, type.extension);
}

QString desktopEntryText(const FileType& type) {
    if (!safeName(type.program) || !safeExtension(type.extension) || !safePath(type.programPath)) return {};
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2 %f\n"
                          "TryExec=%3\n"
                          "MimeType=%4;\n"
                          "NoDisplay=true\n")
        .arg(type.program, execArgument(type.programPath), entryString(type.programPath), fileTypeName(type));
}

bool writeFileType(const QString& folder, const FileType& type) {
    const QString package = mimePackageText(type);
    const QString entry = desktopEntryText(type);
    if (package.isEmpty() || entry.isEmpty() || folder.isEmpty()) return false;
    // Both are tried: one that fails leaves the other to be written.
    const bool packageWritten = writeIfChanged(folder + "/mime/packages/" + type.program + ".xml", package);
    const bool entryWritten = writeIfChanged(folder + "/applications/" + type.program + ".desktop", entry);
    return packageWritten || entryWritten;
}

void refreshFileTypes(const QString& folder) {
    const std::pair<QString, QString> tools[] = {{QStringLiteral("update-mime-database"), QStringLiteral("/mime")},
                                                 {QStringLiteral("update-desktop-database"), QStringLiteral("/applications")}};
    for (const auto& [tool, sub] : tools) {
        // Their notes (a folder outside the desktop's search path, say) are not the member's business.
        QProcess process;
        process.setProgram(tool);
        process.setArguments({folder + sub});
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.startDetached();
    }
}

}  // namespace platform
