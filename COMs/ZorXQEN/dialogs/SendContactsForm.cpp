/*
 * Drives one dialog with two panels: one sends ticked contacts to a chosen recipient, the other
 * takes ticked contacts out of an incoming batch and asks to add them. ShowSending or
 * ShowReceiving fills a list with "name <address>" texts and brings its panel into view; the
 * button handlers read the ticks back and split those texts again, so the row text itself carries
 * the data. A send runs from SendBtn_Click to SendOutcome, with sending_ marking the time between.
 * While it is set, ShowSending leaves the window as it is, and ShowReceiving clears it to take the
 * window over.
 */
#include "SendContactsForm.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "DialogKeys.h"
#include "ZorEngine.h"
#include "clsZorSocketSend.h"

namespace ZorXQEN {

namespace {
constexpr int SendContactsFormWidth = 4140;
constexpr int SendContactsFormHeight = 4290;
constexpr int SendContactsSendingHeight = 4665;
constexpr int SendContactsPanelLeft = 360;
// The panel ends at -120 + 3780 = 3660, exactly where SendFrame begins, so a change to the top or
// height here must move that frame too.
constexpr int SendContactsPanelTop = -120;
constexpr int SendContactsOutOfView = 30000;
constexpr int SendContactsPanelWidth = 3690;
constexpr int SendContactsPanelHeight = 3780;
constexpr int ArrowStart = 60;
constexpr int ArrowStep = 340;
// The arrow wraps on reaching this limit: from 60 in steps of 340 it gets to 2780, and the next
// value, 3120, sends it back to 60.
constexpr int ArrowEnd = 3060;
constexpr int MaxRows = 200;   // what one send carries

// The two faces of the moving arrow.
QPixmap arrowPicture(const QColor& colour) {
    QPixmap p(platform::twips(300), platform::twips(300));
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const int w = p.width(), h = p.height();
    painter.drawRect(0, h / 3, w / 2, h / 3);
    painter.drawPolygon(QPolygon({QPoint(w / 2, 0), QPoint(w, h / 2), QPoint(w / 2, h)}));
    return p;
}
}  // namespace

SendContactsForm::SendContactsForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Send Contacts");
    picLogo = new ClickLabel(this);
    // The order of these two calls fixes the panel numbers: 0 sends and 1 receives, as showPanel
    // and keyPressEvent expect.
    Panel.append(makePanel("Check the Contacts to send and click the Send button", SendContactsToLabel,
                           SendContactsBox, CancelBtn, "&Send", SendBtn));
    Panel.append(makePanel("Check the Contacts to add to your list and click the Add button",
                           ReceivedContactsFromlabel, ReceivedContactsBox, Cancel1Btn, "&Add Selected", AddBtn));

    SendFrame = new QFrame(this);
    place(SendFrame, SendContactsPanelLeft, 3660, 3570, 630);
    SendCaption = new QLabel(SendFrame);
    SendCaption->setTextFormat(Qt::PlainText);
    place(SendCaption, 60, 0, 3450, 255);
    Dog = arrowPicture(QColor(0, 0, 128));
    Dog1 = arrowPicture(QColor(0, 128, 255));
    SendArrow = new QLabel(SendFrame);
    SendArrow->setPixmap(Dog);
    place(SendArrow, ArrowStart, 285, 300, 300);
    SendFrame->hide();

    SendTimer.setInterval(350);
    connect(&SendTimer, &platform::Timer::timeout, this, &SendContactsForm::SendTimer_Timer);
    connect(picLogo, &ClickLabel::clicked, this, &SendContactsForm::picLogo_Click);
    connect(SendBtn, &QPushButton::clicked, this, &SendContactsForm::SendBtn_Click);
    connect(CancelBtn, &QPushButton::clicked, this, &SendContactsForm::CancelBtn_Click);
    connect(AddBtn, &QPushButton::clicked, this, &SendContactsForm::AddBtn_Click);
    connect(Cancel1Btn, &QPushButton::clicked, this, &SendContactsForm::Cancel1Btn_Click);
}

// Builds one panel and hands its heading, list and buttons back through the reference parameters,
// so both panels share a layout while the form keeps separate pointers. The widgets are children
// of the panel, which is a child of the form, so Qt deletes them with it. The panel stays hidden
// until showPanel picks it.
QFrame* SendContactsForm::makePanel(const QString& hint, QLabel*& heading, QListWidget*& list, QPushButton*& cancel,
                                    const QString& actionText, QPushButton*& action) {
    auto* p = new QFrame(this);
    // Without this the panel would not paint the Window colour that SetMyColor puts in its
    // palette.
    p->setAutoFillBackground(true);
    place(p, SendContactsPanelLeft, SendContactsOutOfView, SendContactsPanelWidth, SendContactsPanelHeight);
    heading = new QLabel(p);
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    place(heading, 120, 240, 3450, 480);
    auto* h = new QLabel(hint, p);
    h->setWordWrap(true);
    place(h, 120, 780, 3450, 420);
    list = new QListWidget(p);
    place(list, 120, 1230, 3450, 2040);
    cancel = new QPushButton("&Cancel", p);
    place(cancel, 120, 3390, 1200, 375);
    action = new QPushButton(actionText, p);
    place(action, 2010, 3390, 1560, 375);
    // Tab goes from the list to the action button and then to Cancel, although Cancel was created
    // first.
    setTabOrder(list, action);
    setTabOrder(action, cancel);
    p->hide();
    return p;
}

QString SendContactsForm::Entry(const QString& name, const QString& address) { return name + " <" + address + ">"; }

// Undoes Entry. It searches for the last " <", so a name may itself contain one. For "Ann <a@b>",
// 9 characters long, at is 3: the name is the first 3 characters and the address is the 9 - 3 - 3
// = 3 characters from position 5. Text of another shape gives nullopt, while "Ann <>" gives an
// empty address, which callers test for themselves.
std::optional<QPair<QString, QString>> SendContactsForm::SplitEntry(const QString& entry) {
    const qsizetype at = entry.lastIndexOf(u" <");
    if (at < 0 || !entry.endsWith(u'>')) return std::nullopt;
    return QPair<QString, QString>{entry.left(at), entry.mid(at + 2, entry.size() - at - 3)};
}

void SendContactsForm::Form_Load() {
    SetMyColor();
    setFixedFormSize(SendContactsFormWidth, SendContactsFormHeight);
    // The strip gets the taller sending height from the start, so it still reaches the bottom when
    // SendBtn_Click enlarges the form.
    place(picLogo, 0, 0, 345, SendContactsSendingHeight);
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    SendFrame->hide();
    centreOnScreen();
}

void SendContactsForm::SetMyColor() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    for (QFrame* panel : Panel) {
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, back);
        panel->setPalette(p);
    }
    // The search is recursive and so reaches the labels inside the panels and SendFrame as well;
    // the logo is left out because it has its own painting.
    for (QLabel* l : findChildren<QLabel*>())
        if (l != picLogo) setForeColor(l, fore);
    // The lists keep the desktop's own window colour, black on it; the buttons are grey.
    for (QListWidget* list : {SendContactsBox, ReceivedContactsBox}) {
        QPalette p = list->palette();
        p.setColor(QPalette::Base, QGuiApplication::palette().color(QPalette::Base));
        p.setColor(QPalette::Text, Qt::black);
        list->setPalette(p);
    }
    for (QPushButton* b : findChildren<QPushButton*>()) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, platform::oleColor(WindowLook::ButtonGrey));
        b->setPalette(p);
    }
}

void SendContactsForm::showPanel(int index) {
    shown_ = index;
    for (int i = 0; i < Panel.size(); ++i) {
        Panel[i]->move(platform::twips(SendContactsPanelLeft),
                       platform::twips(i == index ? SendContactsPanelTop : SendContactsOutOfView));
        Panel[i]->setVisible(i == index);
    }
}

// Takes the entries by value, so sorting leaves the caller's list alone. The sort ignores case and
// is stable, so texts differing only in case keep their incoming order. Every row starts unticked,
// and a refill drops earlier ticks.
void SendContactsForm::fill(QListWidget* list, QStringList entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    list->clear();
    for (const QString& e : std::as_const(entries)) {
        auto* item = new QListWidgetItem(e, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (list->count() > 0) list->setCurrentRow(0);
}

QStringList SendContactsForm::Entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Goes by the check boxes, not the highlighted row, and returns the texts in the list's sorted
// order.
QStringList SendContactsForm::Ticked(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) out << list->item(i)->text();
    return out;
}

// Returns false when there is no engine or the recipient is not in the contact list. During a send
// it returns true without looking at the recipient, and nothing in the window changes.
bool SendContactsForm::ShowSending(const QString& recipient) {
    if (sending_) return true;   // the send under way keeps the window
    if (!engine_) return false;
    const ContactList& list = engine_->contacts();
    // An exact match wins; the search ignoring case is only a fallback. From here on the key as
    // spelt in the list is used, not the caller's spelling, so the test that leaves the recipient
    // out of the rows compares like with like.
    int row = list.rowOfKey(recipient, Qt::CaseSensitive);
    if (row < 0) row = list.rowOfKey(recipient, Qt::CaseInsensitive);
    if (row < 0) return false;
    const QString key = list.at(row).key;
    SendToEmailBox = key;
    setWindowTitle("Send Contacts");
    SendContactsToLabel->setText("Send Contacts To\n" + list.at(row).caption + " <" + key + ">");
    QStringList entries;
    // Every other contact, those waiting for an answer too.
    for (int i = 0; i < list.count(); ++i)
        if (list.at(i).key != key) entries << Entry(list.at(i).caption, list.at(i).key);
    fill(SendContactsBox, entries);
    setFixedFormSize(SendContactsFormWidth, SendContactsFormHeight);
    showPanel(0);
    // SendBtn_Click disables the button, so a reused window has to enable it again.
    SendBtn->setEnabled(true);
    SendContactsBox->setFocus();
    return true;
}

void SendContactsForm::ShowReceiving(const ZorXQENWindows::ReceivedContactsFill& received) {
    // Contacts arriving take the window: a send still under way no longer closes it.
    sending_ = false;
    SendTimer.stop();
    SendFrame->hide();
    // Kept for AddBtn_Click, which names the forwarding person in the text of each request.
    FirstNameBox = received.first;
    LastNameBox = received.last;
    EmailBox = received.email;
    ReceivedContactsFromlabel->setText("Contacts Incoming from " + received.first + " " + received.last + " <" +
                                       received.email + ">");
    setWindowTitle("Contacts Incoming from <" + received.email + ">");
    QStringList entries;
    for (const auto& [name, address] : received.contacts) entries << Entry(name, address);
    fill(ReceivedContactsBox, entries);
    setFixedFormSize(SendContactsFormWidth, SendContactsFormHeight);
    showPanel(1);
}

void SendContactsForm::SendBtn_Click() {
    if (sending_ || !engine_) return;
    const QStringList ticked = Ticked(SendContactsBox);
    if (ticked.isEmpty()) {
        engine_->ShowMsgBox("OK", "No Contacts", "No Contacts Selected");
        return;
    }
    QVector<QStringList> table;
    // Each row has four columns, the first two empty, then name and address. Entries that do not
    // split or have no address are skipped before the limit is tested, so they do not use up a
    // place.
    for (const QString& entry : ticked) {
        const auto split = SplitEntry(entry);
        if (!split || split->second.isEmpty()) continue;
        table.append({QString(), QString(), split->first, split->second});
        if (table.size() >= MaxRows) break;
    }
    if (table.isEmpty()) return;
    setFixedFormSize(SendContactsFormWidth, SendContactsSendingHeight);
    // Set before SendContacts is called, because SendOutcome ignores any report that arrives while
    // this is false.
    sending_ = true;
    SendBtn->setEnabled(false);
    arrowLeft_ = ArrowStart;
    SendTimer.start();
    SendFrame->show();
    SendCaption->setText("Connecting to " + SendToEmailBox + " ...");
    engine_->ZorSocketSend().SendContacts(SendToEmailBox, table);
}

// A delivered part that is not the last changes nothing. The last delivered part closes the form,
// and a failure of any part ends the send at once; later reports then stop at the first test.
void SendContactsForm::SendOutcome(bool delivered, bool last) {
    if (!sending_) return;
    if (delivered && !last) return;
    sending_ = false;
    SendTimer.stop();
    if (delivered || !engine_) {
        close();
        return;
    }
    engine_->ShowMsgBox("OK", "Cannot Connect", "Cannot Connect to " + SendContactsToLabel->text(),
                        [self = QPointer<SendContactsForm>(this)](MsgBoxAnswer) {
                            // The answer may come after the form has been destroyed; the QPointer
                            // is then null and nothing is closed.
                            if (self) self->close();
                        });
}

// Each tick swaps the two pictures and moves the arrow one step; only the horizontal position
// changes.
void SendContactsForm::SendTimer_Timer() {
    dogShown_ = !dogShown_;
    SendArrow->setPixmap(dogShown_ ? Dog : Dog1);
    arrowLeft_ += ArrowStep;
    if (arrowLeft_ >= ArrowEnd) arrowLeft_ = ArrowStart;
    SendArrow->move(platform::twips(arrowLeft_), SendArrow->y());
}

// Sends one request for each ticked address not yet on the list, then closes the form, even if
// nothing was ticked.
void SendContactsForm::AddBtn_Click() {
    if (engine_) {
        const ContactList& list = engine_->contacts();
        const QString reason = "Please Add Me. " + FirstNameBox + " " + LastNameBox + " <" + EmailBox + "> " +
                               "forwarded your email address using the Send Contacts feature.";
        for (const QString& entry : Ticked(ReceivedContactsBox)) {
            const auto split = SplitEntry(entry);
            if (!split || split->second.isEmpty()) continue;
            // Contacts already on the list are not asked again.
            if (list.rowOfKey(split->second, Qt::CaseSensitive) >= 0) continue;
            engine_->ZorSocketSend().RequestToAddToContacts(split->second, QString(), QString(), split->first, reason,
                                                            QString());
        }
    }
    close();
}

void SendContactsForm::CancelBtn_Click() { close(); }
void SendContactsForm::Cancel1Btn_Click() { close(); }
void SendContactsForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void SendContactsForm::keyPressEvent(QKeyEvent* event) {
    // The action button follows the visible panel. Going through click() means a disabled Send
    // button does nothing, so the keyboard cannot start a second send. Keys that DialogKeys does
    // not handle go on to the base form.
    if (!DialogKeys(this, event, [this] { (shown_ == 0 ? SendBtn : AddBtn)->click(); })) Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
