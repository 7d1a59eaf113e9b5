#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

#include "ZorCfxAppWindows.h"
#include "frmMDI.h"
#include "frmUploading.h"
#include "modZorCfx.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "platform/ZorFTP.h"

namespace {

// The server's upload account; no window lets anyone set another password.
const QString UploadAccount = QStringLiteral("IM");
const QString DefaultUploadPassword = QStringLiteral("70915");
// How long the progress window stays after a file has gone up.
constexpr int PauseAfterUploadMs = 3000;

void showStagedPicture(QLabel* box, const QString& path) {
    if (!box) return;
    const QPixmap picture(path);   // a file that is no picture leaves the box as it was
    if (!picture.isNull()) box->setPixmap(picture);
}

}  // namespace

QString frmMDI::StagingFolder() { return QDir(platform::programFolder()).filePath("FTPDirectory"); }

QString frmMDI::UploadPassword() {
    return platform::settings().getSecret("Vantra", "Settings", "UploadPassword", DefaultUploadPassword);
}

void frmMDI::uploadFailed(const QString& text) {
    Boxes().ShowNote(text, "Upload failed", ZorCfxAppWindows::Icon::Critical);
}

bool frmMDI::UploadFile(const QString& localPath) {
    if (uploading_) return false;   // one upload at a time: the FTP control runs one connection
    uploading_ = true;
    auto& state = modZorCfx::state();
    if (!UploadWindow) {
        UploadWindow = new frmUploading(state.UploadWindowShown, this);
        tmrCloseUpload.setSingleShot(true);
        tmrCloseUpload.setInterval(PauseAfterUploadMs);
        connect(&tmrCloseUpload, &platform::Timer::timeout, this, [this] {
            if (modZorCfx::state().UploadWindowShown) UploadWindow->close();
        });
    }
    tmrCloseUpload.stop();
    UploadWindow->Form_Load();
    UploadWindow->show();

    // The FTP control runs the event loop until each step is done: this member returns the upload's outcome.
    bool stored = ZorFTP1->Connect(state.RemoteIPAddress, UploadAccount, UploadPassword(), QString(),
                                   modZorCfx::FTPPort().toInt());
    if (stored) stored = ZorFTP1->Put(localPath);
    const QString error = stored ? QString() : ZorFTP1->LastError();
    ZorFTP1->Close();
    uploading_ = false;

    if (!stored) {
        if (modZorCfx::state().UploadWindowShown) UploadWindow->close();
        uploadFailed(QFileInfo(localPath).fileName() + " could not be uploaded to the server: " + error);
        return false;
    }
    tmrCloseUpload.start();
    return true;
}

QString frmMDI::UploadDropped(const QString& droppedPath, const UploadKind& kind, QLabel* shownIn) {
    if (uploading_) return {};   // the file before is still going up
    const QFileInfo dropped(droppedPath);
    if (dropped.size() > kind.MaxBytes) {
        Boxes().ShowNote(QString("File Size Exceeded - %1 Kb MAX Allowed").arg(kind.MaxBytes / 1000),
                         "Max File Size Exceeded", ZorCfxAppWindows::Icon::Critical);
        return {};
    }
    // The staged name takes the last three characters of the dropped file's name as they were typed.
    const QString ending = dropped.fileName().right(3);
    const QString lower = ending.toLower();
    if (kind.GifOrJpgOnly && lower != "gif" && lower != "jpg") {
        Boxes().ShowNote(".GIF or .JPG file Required", "File Type Mismatch", ZorCfxAppWindows::Icon::Critical);
        return {};
    }

    const QString folder = StagingFolder();
    if (!QFileInfo(folder).isDir()) {
        uploadFailed("The staging folder " + folder + " is missing; nothing was uploaded.");
        return {};
    }
    const QString staged = QDir(folder).filePath(kind.StagedName + "." + ending);
    const QString fresh = staged + ".new", older = staged + ".old";
    // Copied beside the older copy first, so a copy that fails leaves the older one as it was.
    QFile::remove(fresh);
    if (!dropped.isFile() || !QFile::copy(droppedPath, fresh)) {
        QFile::remove(fresh);
        uploadFailed(dropped.fileName() + " could not be copied to " + staged + "; nothing was uploaded.");
        return {};
    }
    QFile::remove(older);
    const bool hadOlder = QFile::exists(staged) && QFile::rename(staged, older);
    if (!QFile::rename(fresh, staged)) {
        QFile::remove(fresh);
        if (hadOlder) QFile::rename(older, staged);
        uploadFailed(dropped.fileName() + " could not be copied to " + staged + "; nothing was uploaded.");
        return {};
    }
    showStagedPicture(shownIn, staged);

    if (!UploadFile(staged)) {
        // The server keeps the file it had: so do the staging folder, the picture and the setting.
        QFile::remove(staged);
        if (hadOlder) QFile::rename(older, staged);
        if (shownIn) {
            shownIn->clear();
            showStagedPicture(shownIn, platform::settings().get("Vantra", "Settings", kind.SettingKey));
        }
        return {};
    }
    QFile::remove(older);
    platform::settings().save("Vantra", "Settings", kind.SettingKey,
                              kind.KeepsDroppedPath ? droppedPath : staged);
    return staged;
}
