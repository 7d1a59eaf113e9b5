/*
 * Takes a picture file dropped on the frame, checks it and hands it to the control for upload, or
 * has the stored picture erased after a question. While an upload runs both buttons are disabled,
 * and that state is also the lock that turns further drops away. EnableButtons lifts it, either on
 * the next load or after an upload that failed. Form_Load shows the picture last saved under
 * "MyPic", and closing by any path runs Form_Unload, which clears the shared UploadPicShown flag.
 */
#include "frmUploadPic.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QFileInfo>
#include <QPixmap>

#include "ZorCS.h"
#include "ZorCSWindows.h"
#include "modZorCS.h"
#include "platform/SettingsStore.h"

// Picture1Drop is given Picture1 and must therefore stay declared after it in the class, since
// members are initialised in the order of their declaration.
frmUploadPic::frmUploadPic(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new QLabel(this)),
      Label2(new QLabel(
          "When you answer a web page customer service request, your picture can be shown to the customer on "
          "his/her messaging window. To include your picture, drag the picture file from your desktop or Windows "
          "Explorer and drop it on the picture frame",
          this)),
      Picture1(new QLabel(this)),
      Line1(new QFrame(this)),
      Label1(new QLabel("Picture Size is 150 pixels in width and 185 pixels in height (1.6 x 1.9 inches)", this)),
      Line2(new QFrame(this)),
      btnErase(new QPushButton("Erase Existing Picture", this)),
      Command1(new QPushButton("&Close", this)),
      Picture1Drop(Picture1, [this](const QString& path) { Picture1_OLEDragDrop(path); }) {
    setWindowTitle("Upload My Cust. Svc. Picture to Server");
    // The window's inside has this size: its buttons reach down almost to the bottom edge.
    setFixedSize(platform::twips(4920), platform::twips(5010));
    QFont arial("Arial");
    arial.setPointSizeF(9);

    modZorCS::PlaceSideStrip(picLogo);

    place(Label2, 540, 180, 1935, 2715);
    place(Label1, 2460, 3060, 2355, 735);
    for (QLabel* l : {Label2, Label1}) {
        l->setFont(arial);
        l->setWordWrap(true);
    }
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // At 96 dpi, with 15 twips to a pixel, the frame is 157 by 189 pixels, a little more than the
    // 150 by 185 that the label names.
    place(Picture1, 2460, 180, 2355, 2835);
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAlignment(Qt::AlignCenter);

    place(Line1, 2040, 2760, 1140, 30);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setLineWidth(2);
    setForeColor(Line1, Qt::blue);   // as designed, until the control's colours come
    place(Line2, 120, 4200, 4680, 30);
    Line2->setFrameShape(QFrame::HLine);

    place(btnErase, 480, 4380, 1995, 435);
    place(Command1, 3240, 4380, 1515, 435);
    connect(btnErase, &QPushButton::clicked, this, &frmUploadPic::btnErase_Click);
    connect(Command1, &QPushButton::clicked, this, &frmUploadPic::Command1_Click);
    // Escape closes as "&Close" does, and not while an upload holds the buttons.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        if (Command1->isEnabled()) Command1_Click();
    });
    setTabOrder(btnErase, Command1);
}

frmUploadPic::~frmUploadPic() { Form_Unload(); }

void frmUploadPic::Form_Load() {
    if (loaded_) return;
    loaded_ = true;
    modZorCS::PaintSideLogo(picLogo);
    const QColor back = modZorCS::ControlBackColor(), fore = modZorCS::ControlForeColor();
    setBackColor(back);
    for (QLabel* l : {Label2, Label1}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::WindowText, fore);
        l->setPalette(p);
    }
    QPalette line = Line1->palette();
    line.setColor(QPalette::WindowText, fore);
    Line1->setPalette(line);
    modZorCS::state().UploadPicShown = true;
    // The frame is emptied first, so that a picture from an earlier showing does not remain when
    // none is saved or the saved file cannot be read.
    Picture1->clear();
    const QString myPic = platform::settings().get("ZorCustSvc", "Settings", "MyPic");
    if (!myPic.isEmpty()) showPicture(myPic);
    // A drop disables the buttons and nothing in the drop handler enables them after a success, so
    // each load starts by giving them back.
    EnableButtons();
    centreOnScreen();
}

void frmUploadPic::Form_Unload() {
    if (loaded_) modZorCS::state().UploadPicShown = false;
    loaded_ = false;
}

// Scales the picture up or down to fit the frame without distorting it: in a frame of 157 by 189
// pixels, one of 400 by 200 becomes 157 by 78. An unreadable file returns early and changes
// nothing in the frame.
void frmUploadPic::showPicture(const QString& path) {
    const QPixmap pic(path);   // a file that is no picture leaves the frame empty
    if (pic.isNull()) return;
    Picture1->setPixmap(pic.scaled(Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmUploadPic::Picture1_OLEDragDrop(const QString& path) {
    if (!Command1->isEnabled()) return;   // an upload is under way; one picture at a time
    // Only the last four characters count, in either case: "ME.JPG" passes, while "me.jpeg" is
    // refused because its ending reads "jpeg". The isFile test also turns away a folder with a
    // fitting name.
    const QString ending = path.right(4).toLower();
    if (!QFileInfo(path).isFile() || (ending != ".gif" && ending != ".jpg")) {
        modZorCS::windows().ShowSystemMessage(QMessageBox::Warning, "File Type MisMatch",
                                              ".GIF or .JPG file is required for uploading.");
        return;
    }
    // The limit itself is allowed: 100000 bytes pass, 100001 do not.
    if (QFileInfo(path).size() > MaxFileSize) {
        modZorCS::windows().ShowSystemMessage(QMessageBox::Critical, "Max File Size Exceeded",
                                              "File Size Exceeded - 100 Kb MAX Allowed");
        return;
    }
    // The buttons go off before the upload begins, because UploadFailed turns them on again;
    // disabled afterwards, they would stay off after an immediate failure.
    Command1->setEnabled(false);
    btnErase->setEnabled(false);
    showPicture(path);
    modZorCS::windows().ShowUploading();
    // The result is not needed here, as UploadMyPic reports a failure to the user itself. Without
    // a control no upload can start, so the failure path is taken at once to release the buttons.
    if (ZorCS* control = modZorCS::state().TheControl) control->UploadMyPic(path);
    else modZorCS::windows().UploadFailed();
}

void frmUploadPic::btnErase_Click() {
    const QString text =
        "If you proceed, your existing Customer Service picture will be erased off of the Server, and in its "
        "place, the default Customer Service picture will be shown to your Web Page visitors on the their "
        "messaging window.\r\n\r\nProceed ?";
    // The box is modeless and its answer comes after this method has returned, when the window may
    // already be destroyed. The function therefore holds a QPointer, which turns null in that
    // case, and not a bare pointer.
    QPointer<frmUploadPic> self(this);
    modZorCS::ShowMsgBox("Y/N", "Erase Current Picture ?", text, [self](MsgBoxAnswer answer) {
        // Every answer but Yes leaves the server, the setting and the window as they are. After
        // Yes, the line and the setting do not depend on the window still being there.
        if (answer != MsgBoxAnswer::Yes) return;
        if (ZorCS* control = modZorCS::state().TheControl)
            control->Send2ServerTCP(modZorCS::DelPicLine(modZorCS::MyEmailAddress()));
        platform::settings().save("ZorCustSvc", "Settings", "MyPic", QString());
        if (self) {
            self->Picture1->clear();
            self->close();
        }
    });
}

void frmUploadPic::Command1_Click() { close(); }

void frmUploadPic::EnableButtons() {
    Command1->setEnabled(true);
    btnErase->setEnabled(true);
}

void frmUploadPic::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
