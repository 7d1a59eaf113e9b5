/*
 * Lets the user type a server address and stores it as a one-entry TCP server list. Form_Load
 * colours the window, fills in a suggestion, sets the shared Shown flag and starts a timer that
 * raises the window once. Cancel and an accepted OK both end in close(), which leads through
 * closeEvent to Form_Unload, where the timer stops and the flag is cleared. After OK a separate
 * message box announces the restart, and its closing is passed on through the callback.
 */
#include "frmLookForServer.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QStyle>

#include "ServerList.h"
#include "ZorSockWindows.h"
#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "ZorWire.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"

bool frmLookForServer::Shown = false;

frmLookForServer::frmLookForServer(QWidget* parent)
    : Form(parent, Qt::Tool),
      Image1(new QLabel(this)),
      Label1(new QLabel("Unable to Locate Server. If you know the IP Address or DNS Name of the server, please "
                        "enter it now.",
                        this)),
      Label2(new QLabel("Server IP Address or DNS Name:", this)),
      txtServerIP(new QLineEdit(this)),
      btnCancel(new QPushButton("&Cancel", this)),
      btnOK(new QPushButton("&OK", this)) {
    setWindowTitle("Server Not Found");
    setFixedFormSize(5520, 2760);
    place(Image1, 240, 240, 480, 480);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    place(Label1, 960, 240, 4200, 720);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Label2, 960, 1020, 4200, 255);
    place(txtServerIP, 960, 1290, 4200, 345);
    place(btnCancel, 2520, 1830, 1215, 405);
    place(btnOK, 3945, 1830, 1215, 405);
    connect(btnCancel, &QPushButton::clicked, this, &frmLookForServer::btnCancel_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmLookForServer::btnOK_Click);

    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmLookForServer::tmrOnTop_Timer);
}

// Covers a window destroyed without a close event. After a normal close the second call changes
// nothing.
frmLookForServer::~frmLookForServer() { Form_Unload(); }

void frmLookForServer::Form_Load() {
    setBackColor(AppearanceColor("BackColor", "0"));
    const QColor fore = AppearanceColor("CaptionForeColor", "255");
    setForeColor(Label1, fore);
    setForeColor(Label2, fore);
    // The suggestion comes from the UDP server list, while OK saves to the TCP list.
    txtServerIP->setText(ServerList::FirstHost(modZorSock::GetSetting("GLOBAL_ZORVANUDP")));
    centreOnScreen();
    loaded_ = true;
    Shown = true;
    tmrOnTop.start();
}

void frmLookForServer::Form_Unload() {
    tmrOnTop.stop();
    // Shown is shared by all instances, so a window that was never loaded must not clear it for
    // one that is.
    if (loaded_) Shown = false;
    loaded_ = false;
}

void frmLookForServer::tmrOnTop_Timer() {
    // Stopped on its first tick, or the window would be raised again every 100 ms.
    tmrOnTop.stop();
    makeTopmost();
}

void frmLookForServer::btnCancel_Click() { close(); }

void frmLookForServer::btnOK_Click() {
    const QString host = ZorWire::StripLineBreaks(txtServerIP->text()).trimmed();
    // A "|" would split the stored list into other fields: ask again instead.
    if (host.contains(u'|')) {
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                    "The server's address can not contain the character \"|\". Please enter "
                                    "only the IP Address or DNS Name of the server.",
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        txtServerIP->setFocus();
        return;
    }
    // Replaces the whole stored list with this host at port 1961. A blank entry leaves the list as
    // it was.
    if (!host.isEmpty())
        modZorSock::SaveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{host, 1961}}));
    if (auto* windows = ZorSockLink::instance().windows()) windows->CloseLooking();
    close();

    // The new server is read at set-up, so the messenger has to start again.
    auto* box = new QMessageBox(QMessageBox::Critical, "Messenger",
                                "Messenger will be Shut Down. Click OK and then Re-Start", QMessageBox::Ok);
    // The box has no parent, so it does not depend on the window closed just above, and it deletes
    // itself when done.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The box is the connection's context because this window may be gone by then. The finished
    // signal comes however the box is dismissed.
    connect(box, &QMessageBox::finished, box, [] { ZorSockLink::instance().callBack().FromZorSockRcvdCaptureMe("1", QString()); });
    box->show();
}

void frmLookForServer::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
