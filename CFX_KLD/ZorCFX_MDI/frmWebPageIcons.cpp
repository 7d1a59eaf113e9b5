/*
 * Shows two picture boxes and takes a graphic file dropped on either. Each show reloads both boxes
 * from the paths in the settings; a drop goes to the MDI window's UploadDropped together with the
 * box and that box's upload description. One name, such as picWebOnline, serves as settings key
 * and file name here and stands in the upload description too, so the spellings must stay alike.
 */
#include "frmWebPageIcons.h"

#include <QDir>
#include <QPixmap>

#include "frmMDI.h"
#include "platform/SettingsStore.h"

namespace {

const frmMDI::UploadKind WebOnline{"picWebOnline", frmWebPageIcons::MaxFileSize, true, "picWebOnline"};
const frmMDI::UploadKind WebOffline{"picWebOffline", frmWebPageIcons::MaxFileSize, true, "picWebOffline"};

void showStored(QLabel* box, const QString& key) {
    // Without a stored path the default is the key plus .gif in the staging folder, so
    // picWebOnline falls back to picWebOnline.gif.
    const QString file = platform::settings().get("Vantra", "Settings", key,
                                                  QDir(frmMDI::StagingFolder()).filePath(key + ".gif"));
    const QPixmap picture(file);   // failures to show a picture are ignored
    // A missing or unreadable file gives a null picture, and the box then keeps what it showed
    // before.
    if (!picture.isNull()) box->setPixmap(picture);
}

}  // namespace

// The drop handlers are built from the picture boxes, so the boxes must stay declared before them
// in the class.
frmWebPageIcons::frmWebPageIcons(frmMDI& mdi, QWidget* parent)
    : Form(parent),
      lblHeading(new QLabel("Web Page Indicator Images", this)),
      lblNote(new QLabel("Drag and Drop Graphic File Here to Set ", this)),
      lblWebOnline(new QLabel("Online Image", this)),
      picWebOnline(new QLabel(this)),
      lblWebOffline(new QLabel("Offline Image", this)),
      picWebOffline(new QLabel(this)),
      picWebOnlineDrop(picWebOnline, [this](const QString& path) { picWebOnline_OLEDragDrop(path); }),
      picWebOfflineDrop(picWebOffline, [this](const QString& path) { picWebOffline_OLEDragDrop(path); }),
      mdi_(mdi) {
    setWindowTitle("Web Page Status Indicator Images");
    setFixedSize(platform::twips(6690), platform::twips(8370));

    QFont heading = lblHeading->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    lblHeading->setFont(heading);
    place(lblHeading, 480, 360, 5700, 375);
    place(lblNote, 480, 840, 5700, 255);
    place(lblWebOnline, 480, 1440, 2400, 255);
    place(picWebOnline, 480, 1740, 2400, 1200);
    place(lblWebOffline, 3240, 1440, 2400, 255);
    place(picWebOffline, 3240, 1740, 2400, 1200);
    for (QLabel* box : {picWebOnline, picWebOffline}) {
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setAlignment(Qt::AlignCenter);
    }
}

void frmWebPageIcons::Form_Load() {
    showStored(picWebOnline, "picWebOnline");
    showStored(picWebOffline, "picWebOffline");
}

void frmWebPageIcons::showEvent(QShowEvent* event) {
    Form_Load();
    Form::showEvent(event);
}

void frmWebPageIcons::picWebOnline_OLEDragDrop(const QString& path) {
    mdi_.UploadDropped(path, WebOnline, picWebOnline);
}

void frmWebPageIcons::picWebOffline_OLEDragDrop(const QString& path) {
    mdi_.UploadDropped(path, WebOffline, picWebOffline);
}
