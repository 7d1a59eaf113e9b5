#include "ZorCfx.h"

#include <QDebug>
#include <QResizeEvent>
#include <QTimer>
#include <QVarLengthArray>
#include <algorithm>
#include <iterator>
#include <span>
#include <tuple>
#include <utility>

#include "CfxLines.h"
#include "FieldArray.h"
#include "LineCutter.h"
#include "ZorCfxWindows.h"
#include "ZorWire.h"
#include "frmBCast.h"
#include "frmBCastWebPage.h"
#include "modZorCfxCtl.h"
#include "platform/Clock.h"
#include "platform/Form.h"

using modZorCfxCtl::state;
using platform::Winsock;

namespace {

constexpr int ConnectWaitMs = 4000;
constexpr int PauseBeforeSendMs = 100;
constexpr int MaxPairs = 1000;     // station buddies and service groups a reply can carry
constexpr int MaxGroups = 10000;   // people-list groups

// A Boolean as replies write it: "True" or "False" in any case, or a number (any but 0 is True); other text is
// False.
bool replyBool(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0) return false;
    return ZorWire::Val(t) != 0;
}

// The last field of a line that holds something: the closing bars add empty fields that carry nothing.
int lastFilled(const FieldArray& f) {
    int k = f.count();
    while (k > 0 && f.view(k).isEmpty()) --k;
    return k;
}

// How many of n the line can really hold: never fewer than 0, never more than `present` or the table's size.
int bounded(int n, int present, int tableSize) { return std::clamp(n, 0, std::max(0, std::min(present, tableSize))); }

// Bounds on a multi-line reply: what a server (or whoever speaks for it) can make the program hold.
constexpr int MaxReplyRows = 1000000;
constexpr qsizetype MaxReplyChars = 128 * 1024 * 1024;   // 256 MB of row text
constexpr int ReplySilenceMs = 120000;   // an unfinished reply with no row for this long is freed
// Room made for a reply's rows from the total its first row gives, no more than this: a total alone (3 MB here at
// most) does not make the program hold much.
constexpr int ReservedReplyRows = 1 << 17;

using modZorCfxCtl::LinkState;
using RowReply = LinkState::RowReply;

// A row of a multi-line reply as its store keeps it without a form: columns 1 to `columns` from fields 3 on (the
// columns the line lacks are empty, the fields past them not kept).
CfxRows::Row columnsOf(const FieldArray& f, int columns, platform::ZorSGridRows::Maker& maker) {
    QVarLengthArray<QStringView, 16> cells;
    for (int c = 1; c <= columns; ++c) cells.append(f.view(c + 2));
    return maker.make(std::span<const QStringView>(cells.data(), std::size_t(cells.size())));
}

// A reply larger than the bounds: none of it is kept or shown, and its later rows are ignored.
bool dropReply(RowReply& reply, const FieldArray& f, int total, qint64 now) {
    qWarning().noquote() << "admin link: a" << f.view(1).toString() << "reply of" << total
                         << "rows is larger than the program keeps; it was dropped";
    reply = {};
    reply.Dropped = total;
    reply.LastRowMs = now;
    return false;
}

// One row of a multi-line reply: field 2 is the total, field 3 this row's number, and columns 1 to `columns` come
// from fields 3 on (or the cells the form makes of them). A row whose number lies outside 1 to the total is not
// kept; row 1 starts the reply afresh, and a total of 0 is a complete, empty reply. A reply larger than the bounds
// is dropped whole, never shown in part. Returns whether the reply is complete.
bool takeRow(RowReply& reply, const FieldArray& f, int columns, const ZorCfx::RowForm& form,
             platform::ZorSGridRows::Maker& maker, qint64 now) {
    const int total = ZorWire::WholeNumber(f.view(2));
    const int row = ZorWire::WholeNumber(f.view(3));
    if (total == 0 && row == 0) {
        reply = {};
        return true;
    }
    if (row < 1 || row > total) return false;
    if (row == 1) {
        reply = {};
        reply.Rows.reserve(std::min(total, ReservedReplyRows));
    } else if (reply.Dropped == total) return false;
    else if (reply.Dropped != 0) reply = {};   // rows of another reply of the word
    if (total > MaxReplyRows) return dropReply(reply, f, total, now);
    CfxRows::Row made = form ? form(f, maker) : columnsOf(f, columns, maker);
    if (reply.Rows.textSize() + made.units() > MaxReplyChars) return dropReply(reply, f, total, now);
    reply.Rows.setRow(row, std::move(made));
    reply.LastRowMs = now;
    return row == total;
}

using Reply = void (*)(ZorCfx&, const FieldArray&, const QString&);

// The multi-line replies: their words and stores, in the order of the control's forms for them.
enum RowReplyIndex : int { BCastReply, UsersReply, SearchReply, Me2ServersReply, Servers2MeReply };
struct RowWord {
    QStringView word;
    RowReply LinkState::*store;
};
constexpr RowWord RowWords[] = {{u"BHIST", &LinkState::BCastRows},
                                {u"USERS", &LinkState::UserRows},
                                {u"MSGSRCH", &LinkState::SearchRows},
                                {u"ZORIS_ME2S", &LinkState::Me2ServersRows},
                                {u"ZORIS_S2ME", &LinkState::Servers2MeRows}};

}  // namespace

struct CfxReplyRows {
    static_assert(std::size(RowWords) == std::tuple_size_v<decltype(ZorCfx::rowForms_)>);

    // A row of a multi-line reply into its word's own store; the complete reply's rows go to its event, handed
    // over: the store keeps none of them.
    template <int Word, auto Event, int Columns>
    static void rows(ZorCfx& cfx, const FieldArray& f, const QString&) {
        RowReply& reply = state().*RowWords[Word].store;
        if (!takeRow(reply, f, Columns, cfx.rowForms_[Word], cfx.rowMakers_[Word], cfx.lineMs())) {
            if ((reply.Rows.rowCount() > 0 || reply.Dropped != 0) && !cfx.tmrReplies.isActive())
                cfx.tmrReplies.start(ReplySilenceMs);
            return;
        }
        const CfxRows taken = std::exchange(reply.Rows, {});
        reply = {};
        emit(cfx.*Event)(f(2), taken);
    }
};

namespace {

template <int Word, auto Event, int Columns>
constexpr Reply rows = &CfxReplyRows::rows<Word, Event, Columns>;

void logOn(ZorCfx& cfx, const FieldArray& f, const QString&) { emit cfx.RcvdLogOnResponse(f.view(2) == u"SUCCESS"); }

void clientSettings(ZorCfx& cfx, const FieldArray& f, const QString&) {
    CfxClientSettings s;
    for (int k = 1; k <= 39; ++k) s.set(k, f(k + 1));
    emit cfx.RcvdClientSettings(s);
}

void affiliateInfo(ZorCfx& cfx, const FieldArray& f, const QString&) {
    emit cfx.RcvdAffiliateSettings(f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f.view(12) == u"Y", f(13), f(14),
                                   f(15));
}

void needAffiliateSettings(ZorCfx& cfx, const FieldArray&, const QString&) { emit cfx.PromptForAffiliateInfo(); }

// Pairs from field `first` on, (1, i) and (2, i) for pair i: as many as the count says, but no more than the line
// holds or the table takes.
CfxRows pairs(const FieldArray& f, int count, int first, int& n) {
    n = bounded(count, (lastFilled(f) - first + 2) / 2, MaxPairs);
    CfxRows t;
    for (int i = 1; i <= n; ++i) t.setRow(i, {f(first + 2 * (i - 1)), f(first + 1 + 2 * (i - 1))});
    return t;
}

void hintMate(ZorCfx& cfx, const FieldArray& f, const QString&) {
    int n = 0;
    const CfxRows buddies = pairs(f, ZorWire::WholeNumber(f.view(4)), 5, n);
    emit cfx.RcvdZorHintMateInfo(f.view(2) != u"N/A", f(2), f(3), n, buddies);
}

void stats(ZorCfx& cfx, const FieldArray& f, const QString&) { emit cfx.RcvdStats(f(2), f(3), f(4), f(5)); }

void emailServer(ZorCfx& cfx, const FieldArray& f, const QString&) {
    emit cfx.RcvdEmailServerSettings(f.view(2) == u"1", f(3), f(4), f(5), f(6), f.view(7) == u"1");
}

void userPage(ZorCfx& cfx, const FieldArray& f, const QString&) {
    emit cfx.RcvdUserPageSettings(f.view(2) == u"1", CfxList());
}

void genColor(ZorCfx& cfx, const FieldArray& f, const QString&) {
    emit cfx.RcvdGenColor(f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12), f(13), f(14), f(15));
}

void genProps(ZorCfx& cfx, const FieldArray& f, const QString&) {
    // An empty switch reads as "False".
    const auto on = [&f](int k) { return !f.view(k).isEmpty() && replyBool(f.view(k)); };
    CfxList other;
    for (int k = 13; k <= 30; ++k) other.set(k, f(k));
    emit cfx.RcvdGeneralProperties(f(2), on(3), on(4), on(5), on(6), on(7), on(8), on(9), f(10), on(11), on(12),
                                   other);
}

void serviceGroups(ZorCfx& cfx, const FieldArray& f, const QString&) {
    int n = 0;
    const CfxRows groups = pairs(f, ZorWire::WholeNumber(f.view(2)), 3, n);
    emit cfx.RcvdCustomerServiceGroups(n, groups);
}

void sysLog(ZorCfx& cfx, const FieldArray& f, const QString&) {
    if (f.view(2).isEmpty() || f.view(3).isEmpty()) return;
    emit cfx.RcvdSysLogInstr(replyBool(f.view(2)), f(3));
}

void interServerInfo(ZorCfx& cfx, const FieldArray& f, const QString&) {
    emit cfx.RcvdZorXInterServerInfo(f(2), f(3), f.view(4) == u"1");
}

void outgoingConnection(ZorCfx& cfx, const FieldArray& f, const QString&) {
    emit cfx.RcvdZORISOutGoingConnectionResults(f(2), f(3), f.view(4) == u"1", f(5));
}

void graphicFiles(ZorCfx& cfx, const FieldArray&, const QString& line) {
    cfx.ExtractZorFTPFiles(line);
    emit cfx.RcvdGraphicFileNames(CfxList(state().GraphicFileNames));
}

void peopleListGroups(ZorCfx& cfx, const FieldArray& f, const QString&) {
    const int n = bounded(ZorWire::WholeNumber(f.view(2)), lastFilled(f) - 2, MaxGroups);
    CfxList groups;
    for (int i = 1; i <= n; ++i) groups.set(i, f(i + 2));
    emit cfx.RcvdPeopleListGroups(n, groups);
}

struct Word {
    QStringView word;
    Reply reply;
};

// The reply words in order, looked up without making a string of the line's first field.
constexpr Word Words[] = {
    {u"AFFINFO", affiliateInfo},
    {u"BHIST", rows<BCastReply, &ZorCfx::RcvdBCastHistory, 8>},
    {u"CLNTSETS", clientSettings},
    {u"CREATE_USER_PAGE", userPage},
    {u"CSCOGRPS", serviceGroups},
    {u"GENCOLOR", genColor},
    {u"GENPROPS", genProps},
    {u"LOGON", logOn},
    {u"MSGSRCH", rows<SearchReply, &ZorCfx::RcvdMsgSrchResults, 7>},
    {u"NEEDAFFSETS", needAffiliateSettings},
    {u"PLIST_GRPS", peopleListGroups},
    {u"STATS", stats},
    {u"SYSLOG", sysLog},
    {u"USERS", rows<UsersReply, &ZorCfx::RcvdAllUsers, 8>},
    {u"ZORHINTMATE", hintMate},
    {u"ZORIS_INFO", interServerInfo},
    {u"ZORIS_ME2S", rows<Me2ServersReply, &ZorCfx::RcvdMe2Servers, 7>},
    {u"ZORIS_OUTCON", outgoingConnection},
    {u"ZORIS_S2ME", rows<Servers2MeReply, &ZorCfx::RcvdServers2Me, 3>},
    {u"ZOR_EMLSVR", emailServer},
    {u"ZOR_FTPFILES", graphicFiles},
};

// `last` is where the word of the line before was found: the lines of a long reply come one after another with
// the same word.
Reply replyFor(QStringView word, std::ptrdiff_t& last) {
    if (last >= 0 && last < std::ssize(Words) && Words[last].word == word) return Words[last].reply;
    const auto less = [](const Word& w, QStringView x) { return w.word.compare(x) < 0; };
    const auto it = std::lower_bound(std::begin(Words), std::end(Words), word, less);
    if (it == std::end(Words) || it->word != word) return nullptr;
    last = it - std::begin(Words);
    return it->reply;
}

}  // namespace

ZorCfx::ZorCfx(QWidget* parent, std::shared_ptr<ZorCfxWindows> windows)
    : QWidget(parent),
      windows_(windows ? std::move(windows) : std::make_shared<DesktopZorCfxWindows>()),
      cutter_(std::make_unique<LineCutter>()) {
    setFixedSize(platform::twips(450), platform::twips(510));
    UDPPort3.setProtocol(Winsock::sckUDPProtocol);
    tmrConnect.setSingleShot(true);
    tmrConnect.setInterval(ConnectWaitMs);
    connect(&tmrConnect, &platform::Timer::timeout, this, &ZorCfx::tmrConnect_Timer);
    tmrReplies.setSingleShot(true);
    connect(&tmrReplies, &platform::Timer::timeout, this, &ZorCfx::tmrReplies_Timer);
    connect(&IPPort1, &Winsock::Connected, this, &ZorCfx::IPPort1_Connect);
    connect(&IPPort1, &Winsock::Error, this, &ZorCfx::IPPort1_Error);
    connect(&IPPort1, &Winsock::DataArrival, this, &ZorCfx::IPPort1_DataArrival);
    connect(&platform::clock(), &platform::Clock::jumped, this, [this] { lineMs_ = -1; });
    // A connection the server closed is opened again by the next command; what was left of a line is no line.
    connect(&IPPort1, &Winsock::Closed, this, [this] {
        cutter_->clear();
        freeUnfinishedReplies();
    });
}

ZorCfx::~ZorCfx() {
    if (bcast_) bcast_->close();
    if (bcastWeb_) bcastWeb_->close();
}

void ZorCfx::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The control keeps its size whatever its host asks.
    if (size() != QSize(platform::twips(450), platform::twips(510)))
        resize(platform::twips(450), platform::twips(510));
}

void ZorCfx::InitializeMe(const QString& ServerIP, const QString& ServerPort) {
    isInitialized_ = true;
    state().ServerIP = ServerIP;
    state().ServerPort = ServerPort;
}

// ---- sending

bool ZorCfx::CheckConnectionToNetwork() {
    const QString ip = UDPPort3.LocalIP();
    return !ip.isEmpty() && ip != "127.0.0.1";
}

void ZorCfx::sendCommand(const QString& line) { SendToServerTCP(state().ServerIP, state().ServerPort, line); }

bool ZorCfx::SendToServerTCP(const QString& RemoteIPAddress, const QString& RemotePortNumber,
                             const QString& StringToServer) {
    if (!isInitialized_) return false;
    // Everything the command does later goes by the settings of the moment it was given.
    const Outgoing out{StringToServer, waitForReply_};
    const double port = ZorWire::Val(RemotePortNumber);
    if (!ZorWire::ValidPort(port) || !CheckConnectionToNetwork()) {
        if (out.waitForReply) windows_->ShowUnableToConnect();
        return false;
    }
    if (connectTo(RemoteIPAddress, int(port), out.waitForReply)) {
        sendAfterPause(out);
        return true;
    }
    if (!attempting_) return false;   // refused at once; the failure has been shown
    waiting_.append(out);
    return true;
}

bool ZorCfx::ConnectToServer(const QString& RemoteIPAddress, int RemotePortNumber) {
    return connectTo(RemoteIPAddress, RemotePortNumber, waitForReply_);
}

bool ZorCfx::connectTo(const QString& host, int port, bool waitForReply) {
    if (IPPort1.RemoteHost() == host && IPPort1.RemotePort() == port) {
        if (IPPort1.State() == Winsock::sckConnected) return true;
        if (attempting_) {
            // A command given while the connection is being made (by a handler that ran meanwhile) goes out on it.
            if (waitForReply) {
                attemptWaits_ = true;
                showWaiting();
            }
            return false;
        }
    }
    closeLink();
    IPPort1.setRemoteHost(host);
    IPPort1.setRemotePort(port);
    attempting_ = true;
    attemptWaits_ = waitForReply;
    if (waitForReply) showWaiting();
    tmrConnect.start();
    if (!IPPort1.Connect()) attemptFailed();
    return false;
}

void ZorCfx::sendAfterPause(const Outgoing& out) {
    const quint64 connection = connection_;
    platform::singleShot(PauseBeforeSendMs, this, [this, out, connection] {
        // A line meant for a connection that has gone since is dropped, never sent to another server.
        if (connection != connection_ || IPPort1.State() != Winsock::sckConnected) return;
        IPPort1.SendData(out.line);
        if (out.waitForReply) showWaiting();
    });
}

void ZorCfx::IPPort1_Connect() {
    if (!attempting_) return;
    attempting_ = false;
    attemptWaits_ = false;
    tmrConnect.stop();
    const QList<Outgoing> lines = std::exchange(waiting_, {});
    for (const Outgoing& out : lines) sendAfterPause(out);
}

void ZorCfx::IPPort1_Error() {
    if (attempting_) {
        attemptFailed();   // a refused connection ends the wait at once
    } else {
        cutter_->clear();
        freeUnfinishedReplies();
    }
}

void ZorCfx::freeUnfinishedReplies() {
    for (const RowWord& w : RowWords) state().*w.store = {};
    tmrReplies.stop();
}

void ZorCfx::tmrReplies_Timer() {
    const qint64 now = platform::clock().elapsedMs();
    qint64 next = -1;   // the soonest an unfinished reply left falls silent for long enough
    for (const RowWord& w : RowWords) {
        RowReply& reply = state().*w.store;
        if (reply.Rows.rowCount() == 0 && reply.Dropped == 0) continue;
        const qint64 due = reply.LastRowMs + ReplySilenceMs;
        if (due <= now) reply = {};
        else if (next < 0 || due < next) next = due;
    }
    if (next >= 0) tmrReplies.start(int(next - now));
}

void ZorCfx::tmrConnect_Timer() {
    if (attempting_) attemptFailed();
}

void ZorCfx::attemptFailed() {
    const bool show = attemptWaits_;
    closeLink();
    if (show) {
        windows_->CloseWaiting();
        windows_->ShowUnableToConnect();
    }
}

void ZorCfx::closeLink() {
    IPPort1.Close();
    cutter_->clear();
    freeUnfinishedReplies();
    ++connection_;
    attempting_ = false;
    attemptWaits_ = false;
    waiting_.clear();
    tmrConnect.stop();
}

void ZorCfx::showWaiting() { windows_->ShowWaiting(); }

void ZorCfx::SendLogOff() {
    if (isInitialized_) closeLink();
}

// ---- the commands

void ZorCfx::SendAffiliateSettings(const QString& Name, const QString& Address, const QString& ContactName,
                                   const QString& ContacteMailAddress, const QString& PhoneNumber,
                                   const QString& FaxNumber, const QString& HomePage, const QString& RegEmailAddress,
                                   bool GetsRegEmail, const QString& Password) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::AFFSETS(state().TheAppName, Password, Name, Address, ContactName, ContacteMailAddress,
                                  PhoneNumber, FaxNumber, HomePage, RegEmailAddress, GetsRegEmail));
}

void ZorCfx::SendBroadcast(const QString& TheAppName, const QString& TheAffAppNames, const QString& Email,
                           const QString& EmailTrailers, const QString& Keywords, Priority ThePriority,
                           BCastStyle TheStyle, const QString& TTL, const QString& TextSubject,
                           const QString& FromName, const QString& ReturnEmail, const QString& TextMessage,
                           TextJustify Justify, const QString& MoreInfoHTMLLink, const QString& MainHTMLLink,
                           const QString& AdBannerHTMLLink, const QString& AffCompanyName,
                           const QString& AffPassword) {
    sendCommand(CfxLines::BCAST(TheAppName, TheAffAppNames, Email, EmailTrailers, Keywords, ThePriority, TheStyle,
                                TTL, TextSubject, FromName, ReturnEmail, TextMessage, Justify, MoreInfoHTMLLink,
                                MainHTMLLink, AdBannerHTMLLink, AffCompanyName, AffPassword));
}

void ZorCfx::SendZorXInterServerInfo(const QString& ZorXServerName, const QString& ZorXServerPass, bool AllowConns) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::ZORIS_INFO(ZorXServerName, ZorXServerPass, AllowConns));
}

void ZorCfx::SendGetBCastHist() {
    if (!isInitialized_) return;
    sendCommand(CfxLines::BHIST(state().TheAppName, state().ThePassword));
}

void ZorCfx::SendGetAllUsers() {
    if (!isInitialized_) return;
    sendCommand(CfxLines::USERS(state().TheAppName, state().ThePassword));
}

void ZorCfx::SendSysLogInstr(bool EnableIt, const QString& PurgeTimeInDays) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::SYSLOG(EnableIt, PurgeTimeInDays));
}

void ZorCfx::SendCheckEmailServerConnection() {
    if (!isInitialized_) return;
    sendCommand(CfxLines::CHK_EMLSVR(state().TheAppName, state().ThePassword));
}

void ZorCfx::SendZorHintMateSettings(bool IncludeHintMate, const QString& HintMateEmailAddress,
                                     const QString& HintMateNickName, int NStationBuddys,
                                     const CfxRows& StationBuddyArray) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::ZORHINTMATE(state().TheAppName, IncludeHintMate, HintMateEmailAddress, HintMateNickName,
                                      NStationBuddys, StationBuddyArray));
}

void ZorCfx::SendGetStats() {
    if (!isInitialized_) return;
    sendCommand(CfxLines::STATS(state().TheAppName, state().ThePassword));
}

void ZorCfx::SendAddInterServer(const QString& ZorXServerIP, const QString& ZorXServerPassword) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::ZORIS_ADD(ZorXServerIP, ZorXServerPassword));
}

void ZorCfx::SendRemoveInterServer(const QString& ZorXServerIP, const QString& ZorXServerPassword) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::ZORIS_RMV(ZorXServerIP, ZorXServerPassword));
}

void ZorCfx::SendSrchMsgRequest(const QString& SendersEmail, const QString& RecipEmail, const QString& MsgLike,
                                const QString& StartDate, const QString& EndDate, bool Is24HRReq) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::MSGSRCH(SendersEmail, RecipEmail, MsgLike, StartDate, EndDate, Is24HRReq));
}

void ZorCfx::SendTestEmail(const QString& ToEmail, const QString& FromEmail, const QString& FromName,
                           const QString& Subject, const QString& Body) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::TEST_EMAIL(ToEmail, FromEmail, FromName, Subject, Body));
}

void ZorCfx::SendCustomerServiceGroups(int NGrps, const CfxRows& CoGrpArray) {
    sendCommand(CfxLines::CSCOGRPS(NGrps, CoGrpArray));
}

void ZorCfx::SendGetPassword(const QString& TheEmail) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::GETPSWD(TheEmail, state().TheAppName, state().ThePassword));
}

void ZorCfx::SendEmailServerSettings(bool WirelessEnabled, const QString& EmailServerIP,
                                     const QString& UserNameDumpAcct, const QString& PasswordDumpAcct,
                                     const QString& EmailTrailer, bool AllowInvitations) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::ZOR_EMLSVR(WirelessEnabled, EmailServerIP, UserNameDumpAcct, PasswordDumpAcct,
                                     EmailTrailer, AllowInvitations));
}

void ZorCfx::SendLogOn(const QString& TheAppName, const QString& ThePassword) {
    if (!isInitialized_) return;
    state().TheAppName = TheAppName;
    state().ThePassword = ThePassword;
    sendCommand(CfxLines::LOGON(TheAppName, ThePassword, state().ServerIP));
}

void ZorCfx::SendUserWebPageInfo(bool IsEnabled) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::CREATE_USER_PAGE(IsEnabled));
}

void ZorCfx::SendGenColoring(const QString& BordersVisible, const QString& BorderInner, const QString& BorderOuter,
                             const QString& BackColor, const QString& WaitingColor, const QString& OffLineColor,
                             const QString& OnlineColor, const QString& CaptionColor, const QString& CaptionText,
                             const QString& CaptionBoldYN, const QString& CaptionFont,
                             const QString& CaptionItalicYN, const QString& CaptionSize,
                             const QString& CaptionUnderlineYN) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::GENCOLOR({BordersVisible, BorderInner, BorderOuter, BackColor, WaitingColor, OffLineColor,
                                    OnlineColor, CaptionColor, CaptionText, CaptionBoldYN, CaptionFont,
                                    CaptionItalicYN, CaptionSize, CaptionUnderlineYN}));
}

void ZorCfx::SendGeneralProperties(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                   bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                   bool ShowProfileSection, bool UseMultiSendWindow, bool ShowUserNameSearchOnly,
                                   const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                                   bool IncludeQuickPage, const CfxList& OtherSets) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::GENPROPS(MenuStyle, ShowChangeUser, BroadcastsEnabled, HasWirelessDelivery,
                                   ShowEmailSectionInPreferences, ShowProfileSection, UseMultiSendWindow,
                                   ShowUserNameSearchOnly, UserNameSearchOnlyEmailTrailer, ShowHeaderGIF,
                                   IncludeQuickPage, OtherSets));
}

void ZorCfx::SendSetKeywords(const QString& Email, const QString& Keywords) {
    if (!isInitialized_) return;
    sendCommand(CfxLines::SETKYWDS(Email, Keywords));
}

// ---- receiving

void ZorCfx::IPPort1_DataArrival() {
    const QStringList lines = cutter_->feed(IPPort1.GetData());
    for (const QString& line : lines) DoTheDataIn(line);
}

void ZorCfx::DoTheDataIn(const QString& Text) {
    emit RcvdTextFromServer(Text);
    if (state().WaitingShown) windows_->CloseWaiting();
    const FieldArray f = ZorWire::SplitToArray(Text);
    if (f.count() == 0) return;   // a line without "|" carries no reply word
    if (f.view(1) == u"MSG") {
        windows_->ShowServerMessage(f(2));
        return;
    }
    if (const Reply r = replyFor(f.view(1), lastWord_)) r(*this, f, Text);
}

qint64 ZorCfx::lineMs() {
    if (lineMs_ < 0) {
        lineMs_ = platform::clock().elapsedMs();
        QTimer::singleShot(0, this, [this] { lineMs_ = -1; });
    }
    return lineMs_;
}

void ZorCfx::setRowForm(QStringView word, RowForm form) {
    for (std::size_t i = 0; i < std::size(RowWords); ++i)
        if (RowWords[i].word == word) rowForms_[i] = std::move(form);
}

void ZorCfx::ShowMsgBox(const QString& text) { windows_->ShowServerMessage(text); }

void ZorCfx::ExtractZorFTPFiles(const QString& Text) {
    const FieldArray f = ZorWire::SplitToArray(Text);
    CfxList names;
    for (int i = 1; i <= 15; ++i) names.set(i, f(1 + 3 * i));   // the name of each kind, number, name group
    state().GraphicFileNames = names;
}

// ---- the previews

void ZorCfx::ViewBroadcast(const QString& TheAppName, const QString& TheAffAppNames, const QString& Email,
                           const QString& EmailTrailers, const QString& Keywords, Priority ThePriority,
                           BCastStyle TheStyle, const QString& TTL, const QString& TextSubject,
                           const QString& FromName, const QString& ReturnEmail, const QString& TextMessage,
                           TextJustify Justify, const QString& MoreInfoHTMLLink, const QString& MainHTMLLink,
                           const QString& AdBannerHTMLLink, const QString& AffCompanyName,
                           const QString& AffPassword) {
    using ZorXQEN::frmBCast;
    using ZorXQEN::frmBCastWebPage;
    const auto priority = [ThePriority](QLabel* word, QLabel* picture, QLabel* one, QLabel* two, QLabel* three) {
        word->setText(CfxLines::PriorityWord(ThePriority));
        QLabel* bells = ThePriority == HIGH ? three : ThePriority == MEDIUM ? two : one;
        picture->setPixmap(bells->pixmap());
    };
    if (TheStyle == AllText) {
        if (!bcast_ || !bcast_->isVisible()) {   // one closed just now is on its way out
            bcast_ = new frmBCast;
            bcast_->setAttribute(Qt::WA_DeleteOnClose);
            bcast_->Form_Load();
        }
        frmBCast& w = *bcast_;
        priority(w.lblPriority, w.picPriority, w.pic1Bell, w.pic2Bell, w.pic3Bell);
        const Qt::Alignment align = Justify == CEN ? Qt::AlignHCenter : Justify == RGT ? Qt::AlignRight : Qt::AlignLeft;
        const bool moreInfo = !MoreInfoHTMLLink.isEmpty();
        w.frameMoreWebInfo->setVisible(moreInfo);
        if (moreInfo) w.lblBCastHLink->setText(MoreInfoHTMLLink);
        platform::Form::place(w.txtBCastMessage, 0, 1800, 6975, moreInfo ? 2505 : 2805);
        w.txtBCastMessage->setVisible(true);
        w.txtBCastMessage->setPlainText(TextMessage);
        // The alignment belongs to the paragraphs, so it is set on the whole text once it is in.
        w.txtBCastMessage->selectAll();
        w.txtBCastMessage->setAlignment(align);
        w.txtBCastMessage->moveCursor(QTextCursor::Start);
        w.lblSubject->setText(TextSubject);
        w.NameBox->setText(FromName);
        w.EmailBox->setText(ReturnEmail);
        w.Frame1->move(w.Frame1->x(), 0);
        w.setFixedFormSize(7515, 5955);
        w.show();
    } else if (TheStyle == SENDWEB) {
        if (!bcastWeb_ || !bcastWeb_->isVisible()) {
            bcastWeb_ = new frmBCastWebPage;
            bcastWeb_->setAttribute(Qt::WA_DeleteOnClose);
            bcastWeb_->Form_Load();
        }
        frmBCastWebPage& w = *bcastWeb_;
        w.NameBox->setText(FromName);
        w.EmailBox->setText(ReturnEmail);
        priority(w.lblPriority, w.picPriority, w.pic1Bell, w.pic2Bell, w.pic3Bell);
        w.lblSubject->setText(TextSubject);
        w.lblWebPageHOLD->setText(MoreInfoHTMLLink);
        w.show();
    }
}

ZorXQEN::frmBCast* ZorCfx::BCastPreview() const { return bcast_; }
ZorXQEN::frmBCastWebPage* ZorCfx::BCastWebPagePreview() const { return bcastWeb_; }
