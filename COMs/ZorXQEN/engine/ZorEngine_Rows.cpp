// The mouse on the contact rows: a double-click shows what waits or tells the host the member wants to talk, a
// right-click tells the host, and a caption held for half a second is dragged onto the drop target.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include "BuddyRecord.h"
#include "ZorEngine.h"
#include "ZorXQENWindows.h"
#include "platform/Drag.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"

namespace {

// What a dragged contact carries: its address, for our own drop target only.
const QString DragFormat = QStringLiteral("application/x-zor-contact");

int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// The buttons as the system numbers them: 1 left, 2 right, 4 middle.
int buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

}  // namespace

void ZorEngine::WireContacts() {
    tmr12sSaveBuddys.setInterval(7777);
    connect(&tmr12sSaveBuddys, &platform::Timer::timeout, this, &ZorEngine::tmr12sSaveBuddys_Timer);
    tmrDragHold.setInterval(500);
    tmrDragHold.setSingleShot(true);
    connect(&tmrDragHold, &platform::Timer::timeout, this, &ZorEngine::dragHoldEnded);
    for (int i = 0; i < MaxRows; ++i) {
        Buddy[i]->setMouseHandler(
            [this, i](const QMouseEvent& e, const QPointF& at) { return rowMouse(i, false, e, at); });
        BuddyStat[i]->setMouseHandler(
            [this, i](const QMouseEvent& e, const QPointF& at) { return rowMouse(i, true, e, at); });
    }
    imgDrop->setAcceptDrops(true);
    imgDrop->installEventFilter(this);
    connect(btnAdd, &QPushButton::clicked, this, &ZorEngine::btnAdd_Click);
    createListControls();
    connect(btnAddAnon, &QPushButton::clicked, this, &ZorEngine::btnAddAnon_Click);
}

bool ZorEngine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgDrop) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* e = static_cast<QDragMoveEvent*>(event);
            // Only a contact of this list; the drop names the contact the drag was started on, whatever it carries.
            if (e->mimeData()->hasFormat(DragFormat)) e->acceptProposedAction();
            else e->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            if (!e->mimeData()->hasFormat(DragFormat)) return false;
            e->acceptProposedAction();
            const QPointF at = e->position() * platform::TwipsPerPixel;
            imgDrop_DragDrop(e->source(), float(at.x()), float(at.y()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool ZorEngine::rowMouse(int row, bool onStatus, const QMouseEvent& e, const QPointF& within) {
    const QEvent::Type t = e.type();
    // Positions in twips within the caption or the picture, as the handlers take them.
    const QPointF at = within * platform::TwipsPerPixel;
    const float x = float(at.x()), y = float(at.y());
    const int button = buttonOf(e.button()), shift = shiftOf(e.modifiers());
    if (t == QEvent::MouseButtonDblClick) {
        if (onStatus) BuddyStat_DblClick(row);
        else Buddy_DblClick(row);
    } else if (t == QEvent::MouseButtonPress) {
        if (!onStatus) Buddy_MouseDown(row, button, shift, x, y);
    } else {
        // A drag starts only from a button still held: a press let go within the half second drags nothing.
        if (!onStatus) DragPending = false;
        if (onStatus) BuddyStat_MouseUp(row, button, shift, x, y);
        else Buddy_MouseUp(row, button, shift, x, y);
        if (!onStatus && button == 1) Buddy_Click(row);
    }
    return true;
}

// ---------------------------------------------------------------- press, hold and drop

void ZorEngine::Buddy_Click(int) { DragPending = false; }

void ZorEngine::Buddy_MouseDown(int Index, int, int, float, float) {
    if (!profile().rowsDrag) return;
    if (Index < 0 || Index >= contacts_.count()) return;
    if (contacts_.at(Index).record.text().startsWith(u"AUTH") || !UseBuddyDropTarget()) return;
    DragPending = true;
    // The contact is named now: the rows may move before the hold ends.
    dragAddress_ = contacts_.at(Index).key;
    tmrDragHold.start();
}

void ZorEngine::dragHoldEnded() {
    const int row = contacts_.rowOfKey(dragAddress_, Qt::CaseInsensitive);
    if (row < 0) {
        DragPending = false;
        return;
    }
    contacts_.MenuBuddyIndex = row;
    contacts_.MenuBuddyEmail = dragAddress_;
    if (!DragPending) return;   // a click came within the half second
    DragPending = false;
    platform::StartDrag(BuddyFrame[row], imgDrag, DragFormat, dragAddress_);
}

void ZorEngine::imgDrop_DragDrop(QObject*, float, float) {
    if (!profile().rowsDrag) return;
    // The contact the drag was started on, wherever its row stands now.
    const int row = contacts_.rowOfKey(dragAddress_, Qt::CaseInsensitive);
    if (row < 0) return;
    const ContactList::Contact& c = contacts_.at(row);
    const BuddyRecord& r = c.record;
    const QStringView head = QStringView(r.text()).left(3);
    const QString code = head == u"AWA" ? "1" : head == u"DND" ? "2" : head == u"OFF" ? "3" : "0";
    emit BuddyWasDropped(c.key, r(BuddyRecord::NickName), code, r(BuddyRecord::IPAddress), r(BuddyRecord::AppName));
}

// ---------------------------------------------------------------- right button

void ZorEngine::Buddy_MouseUp(int Index, int Button, int, float X, float Y) {
    if (Button != 2 || Index < 0 || Index >= contacts_.count()) return;
    const BuddyRecord r = contacts_.at(Index).record;
    if (r.view(BuddyRecord::State) == u"AUTH") {
        ShowBuddyMenu(r(BuddyRecord::Email), X, Y);
        return;
    }
    emit BuddyRightClick(r(BuddyRecord::Email), r(BuddyRecord::FirstName), r(BuddyRecord::LastName),
                         r(BuddyRecord::NickName), PresenceWord(r.view(BuddyRecord::State)).value_or(AVAIL),
                         r(BuddyRecord::IPAddress), r(BuddyRecord::ZorSockVersionNumber), r(BuddyRecord::AppName),
                         r(BuddyRecord::DeveloperName), X, Y);
}

// ---------------------------------------------------------------- double-clicks

void ZorEngine::Buddy_DblClick(int Index) {
    DragPending = false;
    if (Index < 0 || Index >= contacts_.count()) return;
    const QString key = contacts_.at(Index).key;

    // A contact of another network needs that network.
    if (session_.HasNetTag(key) && !session_.IsNetLoggedIn(key.mid(1, 3))) {
        const QString code = key.mid(1, 3);
        ShowMsgBox("Y/N", "Can't Send Message",
                   "Can't send message on the " + code + "\rnetwork, because you are not logged on to it.\r\r"
                   "Do you want to log on to the " + code + "\rnetwork now ?",
                   [self = QPointer<ZorEngine>(this)](MsgBoxAnswer answer) {
                       if (!self || !self->Running() || answer != MsgBoxAnswer::Yes) return;
                       // The ICQ entries, whatever the network's code: the only other network there is.
                       platform::SettingsStore& store = platform::settings();
                       const QString id = store.get("ZorXKLD", "OtherNets", "ICQUserID");
                       const QString pass = store.getSecret("ZorXKLD", "OtherNets", "ICQPass");
                       if (!id.isEmpty() && !pass.isEmpty()) {
                           self->LogOnOtherNet("ICQ", true);
                           return;
                       }
                       self->ShowMsgBox("OK", "UserID/Password Please",
                                        "You must enter a UserID and Password\rto log on to this network.",
                                        [self](MsgBoxAnswer) {
                                            if (self && self->Running()) self->windows().ShowPrefForm("OTHERNETS");
                                        });
                   });
        return;
    }
    // A waiting contact with nothing pending: the request again.
    const ContactList::Contact& c = contacts_.at(Index);
    if (c.record.text().startsWith(u"AUTH", Qt::CaseInsensitive) && c.queue.isEmpty() &&
        !windows().IsOpen(ZorXQENWindows::Kind::MsgForm) && !windows().IsOpen(ZorXQENWindows::Kind::IncomingMsgForm) &&
        MyStatus() != OFFLINE) {
        ShowAuthAddForm(key, QString());
        return;
    }
    raiseRowEvent(Index, false);
}

void ZorEngine::BuddyStat_DblClick(int Index) {
    if (Index < 0 || Index >= contacts_.count()) return;
    raiseRowEvent(Index, true);
}

void ZorEngine::raiseRowEvent(int row, bool onStatus) {
    if (!contacts_.at(row).queue.isEmpty()) {
        if (windows().IsOpen(ZorXQENWindows::Kind::IncomingMsgForm)) return;
        showFirstRowItem(row);
        return;
    }
    const BuddyRecord r = contacts_.at(row).record;
    if (r.view(BuddyRecord::State) == u"AUTH") {
        ShowAuthAddForm(r(BuddyRecord::Email), QString());
        return;
    }
    // A state that is no presence shows as available.
    const Presence code = PresenceWord(r.view(BuddyRecord::State)).value_or(AVAIL);
    if (onStatus)
        emit BuddyIconDblClick(r(BuddyRecord::Email), r(BuddyRecord::FirstName), r(BuddyRecord::LastName),
                               r(BuddyRecord::NickName), code, r(BuddyRecord::IPAddress),
                               r(BuddyRecord::ZorSockVersionNumber), r(BuddyRecord::AppName),
                               r(BuddyRecord::DeveloperName), r(BuddyRecord::WirelessEmail));
    else
        emit BuddyCaptionDblClick(r(BuddyRecord::Email), r(BuddyRecord::FirstName), r(BuddyRecord::LastName),
                                  r(BuddyRecord::NickName), code, r(BuddyRecord::IPAddress),
                                  r(BuddyRecord::ZorSockVersionNumber), r(BuddyRecord::AppName),
                                  r(BuddyRecord::DeveloperName), r(BuddyRecord::WirelessEmail));
}
