/*
 * Draws the representative's control: a checkable list of service groups, a status label and a way
 * to upload a picture. Server lines enter through ProcessStrIN, which refills the list, emits
 * signals to the host or works the windows behind modZorCS::windows(). Clicks leave as signals, as
 * server lines or as a request for the upload window. Request windows are tied to visitors by keys
 * held in the shared modZorCS state. UploadMyPic runs the event loop while it waits, so other
 * members can be called in the middle of it.
 */
#include "ZorCS.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>

#include "FieldArray.h"
#include "ServerList.h"
#include "ZorCSWindows.h"
#include "ZorWire.h"
#include "modZorCS.h"
#include "modZorSock.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "platform/Timer.h"

using platform::Form;
using platform::twips;

namespace {

const QString UploadAccount = QStringLiteral("IM");
constexpr int UploadPort = 1958;
constexpr int PauseAfterUploadMs = 3000;

// A head and shoulders, the picture a visitor sees of the representative.
QPixmap personPicture() {
    QPixmap pic(32, 32);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(70, 130, 200));
    p.drawRoundedRect(5, 19, 22, 12, 6, 6);
    p.setBrush(QColor(245, 205, 160));
    p.drawEllipse(QPointF(16, 11), 6.5, 7.5);
    return pic;
}

// A null back leaves the widget's background alone. Window and Base are both set because labels
// paint with the first and the list with the second; auto fill is needed for a plain child widget
// to paint its background at all.
void setColors(QWidget* w, const QColor* back, const QColor& fore) {
    QPalette p = w->palette();
    if (back) {
        p.setColor(QPalette::Window, *back);
        p.setColor(QPalette::Base, *back);
        w->setAutoFillBackground(true);
    }
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Text, fore);
    w->setPalette(p);
}

}  // namespace

ZorCS::ZorCS(QWidget* parent)
    : QWidget(parent),
      picHeader(new QLabel(this)),
      picQuotesBy(new QLabel(picHeader)),
      lblHeader(new QLabel("Service Rep Settings", picQuotesBy)),
      frameHeader(new QFrame(picHeader)),
      lblInstructions(new QLabel("Check the Customer Service Groups that apply to you :", this)),
      imgPerson(new QLabel(this)),
      lblUpload(new QLabel("Upload Pic", this)),
      List1(new QListWidget(this)),
      lblStatus(new QLabel("My Status -", this)) {
    QFont arial("Arial");
    arial.setPointSizeF(8.25);
    QFont heading("Arial");
    heading.setPointSizeF(9.75);
    QFont small("Small Fonts");
    small.setPointSizeF(6.75);
    QFont status("Arial");
    status.setPointSizeF(9);

    Form::place(picHeader, 0, 0, 2235, 240);
    picHeader->setAutoFillBackground(true);
    QPalette grey = picHeader->palette();
    grey.setColor(QPalette::Window, platform::oleColor(0xC0C0C0));
    picHeader->setPalette(grey);
    // Starts left of the header and ends far beyond it; the parent clips both ends, so the line
    // runs from edge to edge.
    Form::place(frameHeader, -1000, 60, 20000, 75);
    frameHeader->setFrameShape(QFrame::HLine);
    Form::place(picQuotesBy, 120, 0, 1965, 275);
    // Puts the heading above the line, which would otherwise be able to cross the text.
    picQuotesBy->raise();
    lblHeader->setGeometry(0, 0, picQuotesBy->width(), picQuotesBy->height());
    lblHeader->setFont(heading);

    Form::place(lblInstructions, 60, 360, 1455, 615);
    lblInstructions->setFont(arial);
    lblInstructions->setWordWrap(true);
    lblInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Form::place(imgPerson, 1680, 300, 480, 480);
    imgPerson->setPixmap(personPicture());
    imgPerson->setAlignment(Qt::AlignCenter);
    imgPerson->setCursor(Qt::PointingHandCursor);
    imgPerson->setToolTip("Upload My Picture");

    Form::place(lblUpload, 1620, 720, 555, 315);
    lblUpload->setFont(small);
    lblUpload->setWordWrap(true);   // where the small font is missing, its stand-in needs two lines
    lblUpload->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblUpload->setCursor(Qt::PointingHandCursor);

    Form::place(List1, 0, 1080, 2190, 1260);
    List1->setFont(arial);
    // itemChanged also fires when code alters an item, not just on a click, so code that changes
    // items must block the list's signals as fillGroups does, or each change would send a line to
    // the server.
    connect(List1, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { List1_ItemCheck(List1->row(item)); });

    // Beyond the control's width, as the control was designed; the host's status menu works from anywhere.
    Form::place(lblStatus, 2520, 0, 1935, 255);
    lblStatus->setFont(status);
    lblStatus->setCursor(Qt::PointingHandCursor);

    // A QLabel has no click signal, so eventFilter turns mouse releases on these three into
    // clicks.
    for (QLabel* clickable : {imgPerson, lblUpload, lblStatus}) clickable->installEventFilter(this);

    // Initialisation, in the control's order.
    List1->clear();
    UserControl_Resize();
    myEmailAddress_ = modZorCS::MyEmailAddress();
    modZorCS::state().TheControl = this;
    SetMyColor();
}

ZorCS::~ZorCS() = default;

// Only stores the values. The colours reach the widgets at the next applyColors, which setBColor
// and setFColor both run.
void ZorCS::ReadProperties(quint32 bColor, quint32 fColor, const QString& myEmailAddress) {
    bColor_ = bColor;
    fColor_ = fColor;
    myEmailAddress_ = myEmailAddress;
}

// The size is fixed whatever the host asks for. setFixedSize can itself cause a resize event that
// leads back here, and resizing_ ends that loop.
void ZorCS::UserControl_Resize() {
    if (resizing_) return;
    resizing_ = true;
    setFixedSize(twips(WidthTwips), twips(HeightTwips));
    resizing_ = false;
}

void ZorCS::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

// Fields count from 1: the first must be CUSTSVC, the second picks the action, and the rest depend
// on that word. Lines for others and unknown words are ignored.
void ZorCS::ProcessStrIN(const QString& strIN) {
    const FieldArray f = ZorWire::SplitToArray(strIN);
    if (f.view(1) != u"CUSTSVC") return;
    const QStringView word = f.view(2);
    if (word == u"INREQ") {
        // A port field that VisitorPort does not accept drops the whole request, since the port is
        // what the visitor's key is made from.
        const std::optional<int> port = modZorCS::VisitorPort(f.view(6));
        if (port) ShowIncomingCSRequest(f(3), f(4), f(5), *port, f(7));
    } else if (word == u"ACCEPT") {
        if (modZorCS::state().WaitingForReplyShown) modZorCS::windows().CloseWaitingForReply();
        // The line carries the nickname in field 3 and the address in field 4, while the signal
        // takes the address first.
        emit ShowSendMsgForm(f(4), f(3));
    } else if (word == u"TERM") {
        modZorCS::windows().ShowDisconn(f(3));
    } else if (word == u"GRPS") {
        fillGroups(f);
    } else if (word == u"IGOTIT") {
        const QString key = f(4);
        emit CustReqWasAnswered(f(5), key, ZorWire::WholeNumber(f.view(3)));
        // Entry 0 means the key has no slot of its own, so no window is closed; the shared window
        // at entry 0 is never closed from here.
        if (const int entry = modZorCS::FindRequestSlot(key)) modZorCS::windows().CloseIncoming(entry);
    }
}

// Each group takes three fields from field 4 on: two text parts and a flag, "1" for checked. With
// nine filled fields, (9 - 3) / 3 gives 2 groups, so a claimed count of 5 is cut to 2 and a
// negative one to 0. With eight fields the division gives 1, and the incomplete second group is
// left out.
void ZorCS::fillGroups(const FieldArray& f) {
    // Bounded by the triples the line really holds, whatever count it claims; the empty fields the closing bars
    // leave at the end are not a group.
    int last = f.count();
    while (last > 3 && f.view(last).isEmpty()) --last;
    const int present = std::max(0, (last - 3) / 3);
    const int n = std::clamp(ZorWire::WholeNumber(f.view(3)), 0, present);
    const QSignalBlocker quiet(List1);   // filling the list is not a member's click
    List1->clear();
    for (int i = 1; i <= n; ++i) {
        // This joined text is also what List1_ItemCheck hands to GroupLine when the member changes
        // the box, so its form matters beyond display.
        auto* item = new QListWidgetItem(f(3 * i + 1) + " : " + f(3 * i + 2), List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(f.view(3 * i + 3) == u"1" ? Qt::Checked : Qt::Unchecked);
    }
}

void ZorCS::Send2ServerTCP(const QString& str2Send) { emit SendToServerTCP(str2Send); }

// A visitor whose key already has a slot gets the same window again instead of taking a second
// slot. When requests overflow into entry 0, the newest one replaces the key and the contents of
// the one before.
void ZorCS::ShowIncomingCSRequest(const QString& FromName, const QString& ForCompany, const QString& ForGroup,
                                  int PortNo, const QString& InitInquiry) {
    Q_UNUSED(InitInquiry);   // not shown
    if (PortNo < 0 || PortNo > 65535) return;
    const QString key = modZorCS::VisitorKey(PortNo);
    int entry = modZorCS::FindRequestSlot(key);
    if (entry == 0) {
        entry = modZorCS::TakeRequestSlot(key);
        // With every slot taken the request shares entry 0 and its window.
        modZorCS::state().RequestSlot[entry] = key;
    }
    modZorCS::windows().ShowIncoming(entry, {FromName, ForCompany, ForGroup, key});
}

void ZorCS::SyncMyStat(int MyStat) {
    // Indexed by the presence number itself, so the order must follow the constants from AVAIL to
    // OFFLINE; index 2 is "DND".
    static const char* const words[] = {"Available", "Away", "DND", "Offline"};
    // A presence the label has no word for shows the bare heading.
    lblStatus->setText(QString("My Status - ") + (MyStat >= AVAIL && MyStat <= OFFLINE ? words[MyStat] : ""));
}

void ZorCS::setBColor(quint32 color) {
    bColor_ = color;
    applyColors();
}

void ZorCS::setFColor(quint32 color) {
    fColor_ = color;
    applyColors();
}

// The three labels in the second loop get only the text colour, so the control's own background
// shows through them.
void ZorCS::applyColors() {
    const QColor back = platform::oleColor(bColor_), fore = platform::oleColor(fColor_);
    for (QWidget* w : std::initializer_list<QWidget*>{picHeader, frameHeader, picQuotesBy, lblHeader, this, List1})
        setColors(w, &back, fore);
    for (QWidget* w : {lblStatus, lblInstructions, lblUpload}) setColors(w, nullptr, fore);
}

void ZorCS::ShowSendMessageForm(const QString& BuddyEmailAddress, const QString& BuddyNickName) {
    emit ShowSendMsgForm(BuddyEmailAddress, BuddyNickName);
}

// The two settings are independent: one without a usable colour number leaves that colour as it
// was.
void ZorCS::SetMyColor() {
    const auto look = [](const char* key) {
        return platform::colorNumberIfAny(platform::settings().get("ZorXKLD", "Appearance", key));
    };
    if (const auto back = look("BackColor")) setBColor(*back);
    if (const auto fore = look("CaptionForeColor")) setFColor(*fore);
}

// The list is not touched here; it changes when a GRPS line reaches ProcessStrIN. The address is
// read afresh, as it may have changed since the control was built.
void ZorCS::RequestMyGroups() {
    myEmailAddress_ = modZorCS::MyEmailAddress();
    Send2ServerTCP(modZorCS::MyGroupsLine(myEmailAddress_));
}

// Runs after the box has changed, so checkState() is already the new state. One line is sent for
// the one group that changed.
void ZorCS::List1_ItemCheck(int Item) {
    const QListWidgetItem* item = List1->item(Item);
    if (!item) return;
    myEmailAddress_ = modZorCS::MyEmailAddress();
    Send2ServerTCP(modZorCS::GroupLine(myEmailAddress_, item->text(), item->checkState() == Qt::Checked));
}

// The host receives the label's position in twips, relative to this control, hence the conversion
// from pixels.
void ZorCS::lblStatus_Click() {
    emit ShowStatusMenu(lblStatus->x() * platform::TwipsPerPixel, lblStatus->y() * platform::TwipsPerPixel);
}

void ZorCS::lblUpload_Click() { modZorCS::windows().ShowUploadPic(); }

void ZorCS::imgPerson_Click() {
    // A missing setting counts as "False", and the click then does nothing. Case is ignored.
    if (modZorSock::GetSetting("Registered", "False").toUpper() == "TRUE") modZorCS::windows().ShowUploadPic();
}

// The type is tested before the cast, because only mouse events may be cast to QMouseEvent. The
// event is then passed on, so the labels still get it.
bool ZorCS::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == imgPerson) imgPerson_Click();
        else if (watched == lblUpload) lblUpload_Click();
        else if (watched == lblStatus) lblStatus_Click();
    }
    return QWidget::eventFilter(watched, event);
}

// Always returns false, so UploadMyPic can report a failure and leave in one statement.
bool ZorCS::uploadFailed(const QString& reason) {
    modZorCS::windows().ShowSystemMessage(QMessageBox::Critical, "Upload Failed",
                                          "Your picture could not be uploaded: " + reason);
    modZorCS::windows().UploadFailed();
    return false;
}

// Copies the picture into the pushed files folder, sends that copy by FTP and returns true once it
// is sent. Every failure after the re-entry test goes through uploadFailed, so the member sees a
// reason.
bool ZorCS::UploadMyPic(const QString& picFileName) {
    // The server's answers are awaited with window messages running, so a second picture can arrive meanwhile.
    if (uploading_) return false;
    uploading_ = true;
    // Clears the flag on every way out, early failures included; otherwise one failed upload would
    // block all later ones.
    const auto done = qScopeGuard([this] { uploading_ = false; });
    const QString email = modZorCS::MyEmailAddress();
    const qsizetype at = email.indexOf(u'@');
    if (at < 0) return uploadFailed("your e-mail address is missing or incomplete.");
    // Only the first at sign is dropped: "jo" before it and "site.tld" after it give
    // "MYPICjosite.tld.gif". The ending is .gif whatever file was picked.
    const QString name = "MYPIC" + email.left(at) + email.mid(at + 1) + ".gif";
    // The address becomes a file name: it must stay one name inside the folder.
    if (name.contains(u'/') || name.contains(QChar(0))) return uploadFailed("your e-mail address cannot name a file.");

    const QString folder = modZorSock::PushedFilesFolder();
    const QString target = QDir(folder).filePath(name);
    if (!QDir().mkpath(folder)) return uploadFailed("the folder " + folder + " cannot be made.");
    // A picture that already is the target needs no copy. Absolute paths are compared, so a
    // relative path to the same file counts as equal.
    if (QFileInfo(picFileName).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) {
        // Copied beside the older copy first, so a copy that fails leaves the older one as it was.
        const QString fresh = target + ".new";
        // QFile::copy does not overwrite, so a ".new" file left from an earlier attempt would make
        // it fail.
        QFile::remove(fresh);
        if (!QFile::copy(picFileName, fresh)) {
            QFile::remove(fresh);
            return uploadFailed("the picture could not be copied to " + target + ".");
        }
        // QFile::rename does not overwrite either, so the older copy has to go first, and only
        // once the new one is complete.
        QFile::remove(target);
        if (!QFile::rename(fresh, target)) {
            QFile::remove(fresh);
            return uploadFailed("the picture could not be copied to " + target + ".");
        }
    }

    const QString host = ServerList::FirstHost(modZorSock::GetSetting("GLOBAL_ZORVANTCP"));
    if (host.isEmpty()) return uploadFailed("no server is set up.");
    // The FTP control runs the event loop until each step is done: this member returns the upload's outcome.
    if (!ZorFTP1.Connect(host, UploadAccount, modZorCS::UploadPassword(), QString(), UploadPort)) {
        // Taken before Close(), so the message does not depend on what closing leaves in the FTP
        // control.
        const QString error = ZorFTP1.LastError();
        ZorFTP1.Close();
        return uploadFailed(error);
    }
    if (!ZorFTP1.Put(target)) {
        const QString error = ZorFTP1.LastError();
        ZorFTP1.Close();
        return uploadFailed(error);
    }
    ZorFTP1.Close();
    // Saved only after the transfer succeeded, so a failed upload leaves the earlier setting in
    // place.
    platform::settings().save("ZorCustSvc", "Settings", "MyPic", target);

    // The windows stay a moment, so the member sees the upload finish.
    platform::singleShot(PauseAfterUploadMs, this, [] {
        if (modZorCS::state().UploadingShown) modZorCS::windows().CloseUploading();
        if (modZorCS::state().UploadPicShown) modZorCS::windows().CloseUploadPic();
    });
    return true;
}
