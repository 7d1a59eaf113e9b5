/*
 * Checks that a call made through the ZorSockCallBack interface comes out of clsFromZorSock as one
 * signal with the right name and values, or as none where the call is to be dropped. A table row
 * holds a member wrapped as a Call, its arguments and the expected event. raisedBy makes a fresh
 * receiver, attaches a SignalRecorder, makes the call and returns what was recorded, so a stray
 * second event fails a test just as a missing one does. The count test holds the table against the
 * class's meta-object, and the tests after it cover members that convert, filter or cut their
 * arguments.
 */
#include <gtest/gtest.h>

#include <QDebug>
#include <QMetaMethod>
#include <QSet>
#include <QSignalSpy>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "QtPrinters.h"
#include "clsFromZorSock.h"
#include "modZorSock.h"

// Readable event values in failure messages.
static void PrintTo(const QVariant& v, std::ostream* os) {
    // GoogleTest finds this function through the namespace of its argument. QVariant is a global
    // type, so the function has to stand outside the unnamed namespace below.
    QString text;
    // The temporary QDebug is finished at the end of this statement, so text is complete when the
    // next line reads it.
    QDebug(&text).nospace() << v;
    *os << text.toStdString();
}

namespace {

using Table = QList<QStringList>;

// One emission: the signal's bare name without its parameter types, and its values in parameter
// order.
struct Raised {
    QString event;
    QVariantList args;
};

// Listens to every event of the object, so a test sees both what was raised and that nothing else was.
// A view is copied into text while its event is raised: it is valid only inside the call.
class SignalRecorder : public QObject {
    Q_OBJECT
public:
    explicit SignalRecorder(clsFromZorSock& receiver) {
        const QMetaObject* mo = receiver.metaObject();
        // Connecting by QMetaMethod needs a slot known to the meta-object, which is why settle is
        // a declared slot and not a lambda. The .moc file included at the end of the file supplies
        // that data.
        const QMetaMethod settle = metaObject()->method(metaObject()->indexOfSlot("settle()"));
        // Starting at methodOffset leaves out what is inherited from QObject, such as destroyed,
        // so only the signals the class declares itself are watched.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal) continue;
            // The spy connects first, so it holds the values when settle runs.
            spies_[i] = std::make_unique<QSignalSpy>(&receiver, m);
            // Qt runs the slots of a signal in the order they were connected. Both objects live in
            // the same thread, so settle runs directly, and the recording is complete when the
            // call under test returns.
            connect(&receiver, m, this, settle);
        }
    }

    // Returned by value, because raisedBy hands the list on after the recorder is gone.
    std::vector<Raised> raised() const { return raised_; }

private slots:
    void settle() {
        // The index of the signal being handled is also the key under which the constructor stored
        // its spy. That lets one slot without parameters serve signals of every shape.
        const int index = senderSignalIndex();
        // Takes out the emission the spy has just stored, so nothing piles up there from one
        // emission to the next.
        QVariantList args = spies_.at(index)->takeLast();
        // As a QString the value also has the same type as the plain texts in the table, and the
        // two can be compared directly.
        for (QVariant& v : args)
            if (v.metaType() == QMetaType::fromType<QStringView>()) v = v.value<QStringView>().toString();
        raised_.push_back({QString::fromLatin1(sender()->metaObject()->method(index).name()), args});
    }

private:
    std::map<int, std::unique_ptr<QSignalSpy>> spies_;
    std::vector<Raised> raised_;
};

// The numbered values make swapped or repeated parameters visible: a prefix of ip and a count of 3
// give ip1, ip2, ip3.
QVariantList texts(const QString& prefix, int n) {
    QVariantList list;
    for (int i = 1; i <= n; ++i) list << prefix + QString::number(i);
    return list;
}

QVariant table(const Table& t) { return QVariant::fromValue(t); }

// A member called through the interface the link uses, with a row's values converted to its parameter types.
// A view is taken of a text that lives for the length of the call, as the link passes a received line's fields.
using Call = std::function<void(ZorSockCallBack&, const QVariantList&)>;

// The type in which an argument is kept during the call. A QStringView parameter is held as a
// QString that owns its characters; other types only lose const and reference, so const QString&
// is held as QString.
template <typename P>
using Held = std::conditional_t<std::is_same_v<std::decay_t<P>, QStringView>, QString, std::decay_t<P>>;

// The parameter types are deduced from the member pointer, so a table row needs no signature.
// Members of different shapes all become the same Call type and fit into one vector.
template <typename... P>
Call via(void (ZorSockCallBack::*member)(P...)) {
    return [member](ZorSockCallBack& receiver, const QVariantList& args) {
        // Checked first, because the arguments are read by position below: a row with too few
        // values fails here and does not read past the end of its list.
        ASSERT_EQ(args.size(), qsizetype(sizeof...(P)));
        // The index sequence pairs each parameter type with its position. For a member taking a
        // bool and an int it reads args[0] as bool and args[1] as int.
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            // held lives until the member has returned, so a view made from one of its strings
            // stays valid for the whole call.
            const std::tuple<Held<P>...> held{args[I].value<Held<P>>()...};
            (receiver.*member)(std::get<I>(held)...);
        }(std::index_sequence_for<P...>{});
    };
}

// Fills the first two fields of a Case from one name, so the name in a failure message cannot
// differ from the member that was called.
#define MEMBER(name) #name, via(&ZorSockCallBack::name)

// One row per member, with the arguments as the server link passes them and the event they must raise.
struct Case {
    QString member;
    Call call;
    QVariantList args;
    QString event;
    std::optional<QVariantList> raisedArgs = std::nullopt;  // when the event's values differ from the call's
    // Without raisedArgs the event must repeat the call's arguments unchanged. RcvdCaptureMe needs
    // them: it is called with the text 1 and raises the number 1.
    QVariantList expected() const { return raisedArgs.value_or(args); }
};

// The table rows that use this pass 2 as the count beside it, which must stay in step with the
// number of entries here.
const Table kRows{{"a@x.org", "Al", "Ames", "Alo"}, {"b@x.org", "Bo", "Bell", "Bob"}};

// The event is written out in each row because it cannot always be derived from the member's name:
// FromZorSockRcvdRequestToAddToContactsAccepted raises RcvdMyRequestToAddWasAccepted. The size
// 5000000000 in the file transfer rows is above the 32-bit range, so a size narrowed on its way
// would fail the comparison.
const std::vector<Case>& allMembers() {
    // Built on first use and then shared by the tests. It is const, so no test can change the rows
    // for the next one.
    static const std::vector<Case> cases{
        {MEMBER(FromZorSockMyStatusChanged), {"AVAIL", "AWAY"}, "MyStatusChanged"},
        {MEMBER(FromZorSockRcvdBuddyProfile), texts("profile", 16), "RcvdBuddyProfile"},
        {MEMBER(FromZorSockRcvdContacts), {2, table(kRows), "s@x.org", "Sue", "Smith"}, "RcvdContacts"},
        {MEMBER(FromZorSockRcvdLogOnResponse), {"ZOR_LOGON_FAIL", "ERR:Password Incorrect"}, "RcvdLogOnResponse"},
        {MEMBER(FromZorSockRcvdLookUpResults), {false, 2, table(kRows)}, "RcvdLookUpResults"},
        {MEMBER(FromZorSockRcvdMessageFromAnonymous), texts("anon", 8), "RcvdMessageFromAnonymous"},
        {MEMBER(FromZorSockRcvdMessageFromBuddy), texts("msg", 8), "RcvdMessageFromBuddy"},
        {MEMBER(FromZorSockRcvdWirelessMessageFromBuddy), texts("wls", 9), "RcvdWirelessMessageFromBuddy"},
        {MEMBER(FromZorSockRcvdMsgFromSystem), texts("sys", 7), "RcvdMsgFromSystem"},
        {MEMBER(FromZorSockRcvdRegisterResponse), {"ZOR_REGISTER_OK", "note"}, "RcvdRegisterResponse"},
        {MEMBER(FromZorSockRcvdRequestToAddToContacts), texts("req", 7), "RcvdRequestToAddToContacts"},
        {MEMBER(FromZorSockRcvdRequestToAddToContactsAccepted), texts("acc", 7), "RcvdMyRequestToAddWasAccepted"},
        {MEMBER(FromZorSockRcvdRequestToAddToContactsDenied), texts("den", 7), "RcvdMyRequestToAddWasDenied"},
        {MEMBER(FromZorSockRcvdStockData), texts("stock", 9), "RcvdStockData"},
        {MEMBER(FromZorSockSendOutcome), {"BUDDY_MSG", "ZOR_SEND_OK", "", "b@x.org"}, "SendOutcome"},
        {MEMBER(FromZorSockCheckEmailOutCome), {"CHECK_EMAIL", "ZOR_SEND_FAIL", "ERR:x", "m@x.org"},
         "CheckEmailOutCome"},
        {MEMBER(FromZorSockBuddyStatusChanged), {"b@x.org", "OFFLINE", "AVAIL", "ZOR"}, "BuddyStatusChanged"},
        {MEMBER(FromZorSockRcvdBuddyState), {"STATE|b@x.org|AVAIL|||"}, "RcvdBuddyState"},
        {MEMBER(FromZorSockRcvdBuddyInfo), {"BUDDYINFO|b@x.org|||"}, "RcvdBuddyInfo"},
        {MEMBER(FromZorSockRcvdMktURL), {"http://market"}, "RcvdMktURL"},
        {MEMBER(FromZorSockRcvdOwnerURL), texts("owner", 10), "RcvdOwnerURL"},
        {MEMBER(FromZorSockIdleTimeUpdate), {600}, "IdleTimeUpdate"},
        {MEMBER(FromZorSockInitializeComplete), {"127.0.0.2"}, "InitializeComplete"},
        {MEMBER(FromZorSockIPAddressUpdate), texts("ip", 5), "IPAddressUpdate"},
        {MEMBER(FromZorSockRcvdChangePasswordResponse), {"OK", "changed"}, "RcvdChangePasswordResponse"},
        {MEMBER(FromZorSockRcvdZorStrings), {"b@x.org", "Bo", QStringList{"KESTO", "two"}}, "RcvdZorStrings"},
        {MEMBER(FromZorSockRcvdGoToURL), {"http://go", "secret"}, "RcvdGoToURL"},
        {MEMBER(FromZorSockRcvdGoOffline), {}, "RcvdGoOffLine"},
        {MEMBER(FromZorSockRcvdTextMsgFromSystem), {QStringList{"GM", "hello", "there"}}, "RcvdTextMsgFromSystem"},
        {MEMBER(FromZorSockRcvdAlphaPageOutcome), {"SEND_ALPHAPAGE", "ZOR_SEND_OK", "sent", "p@x.org"},
         "RcvdAlphaPageOutcome"},
        {MEMBER(FromZorSockRcvdPageProviders), {table({{"P1", "host1", "444"}, {"P2", "host2", "445"}})},
         "RcvdPageProviders"},
        {MEMBER(FromZorSockRcvdPingReply), {}, "RcvdPingReply"},
        {MEMBER(FromZorSockRcvdGenParams), {QStringList{"g1", "g2"}}, "RcvdGenParams"},
        {MEMBER(FromZorSockRcvdChatInvite), texts("chat", 4) + QVariantList(9, QString()), "RcvdChatInvite"},
        {MEMBER(FromZorSockRcvdShowSendMsgForm), {"b@x.org", "Bo"}, "RcvdShowSendMsgForm"},
        {MEMBER(FromZorSockRcvdGetProfile), {"b@x.org"}, "RcvdGetProfile"},
        {MEMBER(FromZorSockRcvdAuthAdd), {"b@x.org", "Bo"}, "RcvdAuthAdd"},
        {MEMBER(FromZorSockRcvdCaptureMe), {"1", ""}, "RcvdCaptureMe", QVariantList{1, ""}},
        {MEMBER(FromZorSockRcvdReleaseMe), {"4242"}, "RcvdReleaseMe", QVariantList{4242}},
        {MEMBER(FromZorSockRcvdVoiceChatInvite), texts("voice", 8), "RcvdVoiceChatInvite"},
        {MEMBER(FromZorSockRcvdSlntBdyAdd), {QStringList{"s@x.org", "Si", "Sam", "Stone", "1", "six", "seven"}},
         "RcvdSilentBuddyAdd", QVariantList{"s@x.org", "Si", "Sam", "Stone", "1"}},
        {MEMBER(FromZorSockRcvdBroadCast), {"ZOR_BCAST|1|text|||"}, "RcvdBCast"},
        {MEMBER(FromZorSockRcvdClientSettings), {"CLNTSETS|a|b|||"}, "RcvdClientSettings"},
        {MEMBER(FromZorSockRcvdFTPPutRequest), {"FTP_PUT|x|||"}, "RcvdFTPPutRequest"},
        {MEMBER(FromZorSockRcvdFTPAcceptRequest), {"FTP_ACCEPT|x|||"}, "RcvdFTPAcceptRequest"},
        {MEMBER(FromZorSockFTPTransferStarted), {"a.txt"}, "FTPTransferStarted"},
        {MEMBER(FromZorSockFTPFinished), {"a.txt"}, "FTPFinished"},
        {MEMBER(FromZorSockFTPTransferring), {"a.txt", qint64(1024), qint64(5000000000)}, "FTPTransferring"},
        {MEMBER(FromZorSockFTPServerTransferStarted), {"a.txt"}, "FTPServerTransferStarted"},
        {MEMBER(FromZorSockFTPServerTransferFinished), {"a (2).txt"}, "FTPServerTransferFinished"},
        {MEMBER(FromZorSockFTPServerStopped), {}, "FTPServerStopped"},
        {MEMBER(FromZorSockRcvdFTPInTrans), {"b@x.org", "a.txt", qint64(1024), qint64(5000000000)}, "RcvdFTPInTrans"},
        {MEMBER(FromZorSockRcvdWhoList), {"WHOLIST|l1|l2|||"}, "RcvdWhoList"},
        {MEMBER(FromZorSockRcvdCallInfo), {"CALL|x|||"}, "RcvdCallInfo"},
        {MEMBER(FromZorSockRcvdCallState), {"CALLSTATE|x|||"}, "RcvdCallState"},
        {MEMBER(FromZorSockLoggedInOtherNet), {"ICQ", true}, "LoggedINOtherNet"},
        {MEMBER(FromZorSockLoggedOFFOtherNet), {"ICQ"}, "LoggedOFFOtherNet"},
        {MEMBER(FromZorSockLogInError), {"ICQ"}, "LogInError"},
        {MEMBER(FromZorSockRcvdMsgBox), {"Title", "Content"}, "RcvdMsgBox"},
        {MEMBER(FromZorSockRcvdPListOKToMOD), {"list", "lp", "c@x.org", table({{"a@x.org", "Al"}, {"b@x.org", "Bo"}})},
         "RcvdPListOKToMOD"},
        {MEMBER(FromZorSockRcvdUNKN), {"CUSTSVC|x|||"}, "RcvdUNKN"},
        {MEMBER(FromZorSockRcvdRefreshGraphics), {QStringList{"LOGO.gif", "RING.wav"}}, "RcvdRefreshGraphics"},
        {MEMBER(FromZorSockRcvdGenColor), texts("color", 14), "RcvdGenColor"},
        {MEMBER(FromZorSockRcvdGenProps),
         {"XP", true, false, true, false, true, false, true, "@trailer.org", false, true, QStringList{"o1", "o2"}},
         "RcvdGenProps"},
        {MEMBER(FromZorsockRcvdAllowInvites), {true}, "RcvdAllowInvites"},
        {MEMBER(FromZorSockRcvdWirelessEnabled), {false}, "RcvdWirelessEnabled"},
        {MEMBER(FromZorSockRcvdWebIMRequest), {"[WEB:v@x.org", "Visitor"}, "RcvdWebIMRequest"},
    };
    return cases;
}

#undef MEMBER

// What the object raises for one call made as the link makes it.
std::vector<Raised> raisedBy(const std::function<void(ZorSockCallBack&)>& call) {
    // A new receiver for every call, so nothing carries over from an earlier one. The recorder
    // must be attached before the call is made, since a signal raised with no listener is lost.
    clsFromZorSock receiver;
    SignalRecorder recorder(receiver);
    call(receiver);
    return recorder.raised();
}

}  // namespace

TEST(clsFromZorSock, EveryMemberRaisesItsOwnEventWithItsValues) {
    for (const Case& c : allMembers()) {
        const std::vector<Raised> raised = raisedBy([&](ZorSockCallBack& r) { c.call(r, c.args); });
        // The second edition takes chat invitations and page outcomes and does nothing with them.
        if (modZorSock::SecondEdition() && (c.event == "RcvdChatInvite" || c.event == "RcvdAlphaPageOutcome")) {
            EXPECT_TRUE(raised.empty()) << c.member.toStdString();
            continue;
        }
        // A fatal check, because raised[0] is read next and has to exist.
        ASSERT_EQ(raised.size(), 1u) << c.member.toStdString();
        EXPECT_EQ(raised[0].event, c.event) << c.member.toStdString();
        EXPECT_EQ(raised[0].args, c.expected()) << c.member.toStdString();
    }
}

// The table's sixty-three, and four of the file transfer's receiving side: the local FTP server's start, finish
// and stop of a contact's files, and the contact's progress lines with the contact named.
TEST(clsFromZorSock, HasExactlyTheSixtySevenMembersAndEvents) {
    // Sets rather than counters: a member or an event entered twice in the table would bring the
    // size below 67.
    QSet<QString> members, events;
    for (const Case& c : allMembers()) {
        members << c.member;
        events << c.event;
    }
    EXPECT_EQ(members.size(), 67);
    EXPECT_EQ(events.size(), 67);

    // The trailing underscore keeps the name apart from Qt's signals macro.
    QSet<QString> signals_;
    const QMetaObject& mo = clsFromZorSock::staticMetaObject;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if (mo.method(i).methodType() == QMetaMethod::Signal) signals_ << QString::fromLatin1(mo.method(i).name());
    // Equality works both ways: a signal without a table row fails, and so does a row whose event
    // the class does not declare.
    EXPECT_EQ(signals_, events);
}

// The window handle arrives as text and goes out as a 32-bit number: Val of the text, halves to even.
TEST(clsFromZorSock, TheWindowHandleGoesOutAsValOfItsTextRounded) {
    // Blanks, tabs and line ends are skipped, and reading stops at the first character that cannot
    // belong to the number: 12 34 with a tab and a 5 gives 12345, 77 Main Street gives 77 and abc
    // gives 0. D marks an exponent as E does, so 1D2 is 100, while an exponent without digits is
    // dropped, so 12e+x is 12.
    const struct {
        QString text;
        // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, but 2.51 gives 3. &H
        // and &O introduce hexadecimal and octal digits: &H1A is 26 and &O17 is 15. &HFFFF is read
        // as a signed 16-bit value and gives -1, while &H10000 gives 65536. The smallest int is
        // written as -2147483647 - 1 because 2147483648 by itself does not fit an int.
        std::optional<int> hwnd;  // nothing raised when it does not fit
    } cases[] = {
        {"1", 1},
        {"", 0},
        {"abc", 0},
        {"  12 34\t5\n", 12345},
        {"77 Main Street", 77},
        {"-15", -15},
        {"+15", 15},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"2.51", 3},
        {".5", 0},
        {"7.", 7},
        {"1.5e3", 1500},
        {"1D2", 100},
        {"12e", 12},
        {"12e+x", 12},
        {"&H1A", 26},
        {"&hff", 255},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&H1G", 1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"&H100000000", std::nullopt},
        {"1e400", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        // Both members take the handle as text, so each text is tried on both. The second argument
        // of the capture is no handle and must come out as the text 5150.
        const std::vector<Raised> capture =
            raisedBy([&](ZorSockCallBack& r) { r.FromZorSockRcvdCaptureMe(c.text, "5150"); });
        const std::vector<Raised> release = raisedBy([&](ZorSockCallBack& r) { r.FromZorSockRcvdReleaseMe(c.text); });
        // A number out of range is dropped, not clipped or wrapped: 2147483648 is one above the
        // largest int, and neither member raises anything for it.
        if (!c.hwnd) {
            EXPECT_TRUE(capture.empty()) << c.text.toStdString();
            EXPECT_TRUE(release.empty()) << c.text.toStdString();
            continue;
        }
        ASSERT_EQ(capture.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(capture[0].args, (QVariantList{*c.hwnd, "5150"})) << c.text.toStdString();
        ASSERT_EQ(release.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(release[0].args, QVariantList{*c.hwnd}) << c.text.toStdString();
    }
}

TEST(clsFromZorSock, OnlyTheIcqNetworkIsReportedAsLoggedIn) {
    // The network name must match exactly, so icq in small letters is dropped just like MSN. For
    // ICQ both values of loggedIn are passed on, so false raises the event too.
    const struct {
        QString net;
        bool loggedIn;
        bool raised;
    } cases[] = {
        {"ICQ", true, true}, {"ICQ", false, true}, {"MSN", true, false},
        {"icq", true, false}, {"ZOR", true, false}, {"", false, false},
    };
    for (const auto& c : cases) {
        const std::vector<Raised> raised =
            raisedBy([&](ZorSockCallBack& r) { r.FromZorSockLoggedInOtherNet(c.net, c.loggedIn); });
        if (!c.raised) {
            EXPECT_TRUE(raised.empty()) << c.net.toStdString();
            continue;
        }
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].args, (QVariantList{"ICQ", c.loggedIn}));
    }
}

TEST(clsFromZorSock, ASilentAddRaisesTheFirstFivePositionsOfItsList) {
    // The event has five values whatever the length of the list. Seven entries lose the sixth and
    // seventh, and an empty list still raises the event, with five empty texts.
    const struct {
        QStringList list;
        QVariantList raised;
    } cases[] = {
        {{"s@x.org", "Si", "Sam", "Stone", "1", "6", "7"}, {"s@x.org", "Si", "Sam", "Stone", "1"}},
        {{"s@x.org", "Si", "Sam", "Stone", "0"}, {"s@x.org", "Si", "Sam", "Stone", "0"}},
        // A short list reads its missing positions as empty.
        {{"s@x.org", "Si"}, {"s@x.org", "Si", "", "", ""}},
        {{}, {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        const std::vector<Raised> raised = raisedBy([&](ZorSockCallBack& r) { r.FromZorSockRcvdSlntBdyAdd(c.list); });
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].event, "RcvdSilentBuddyAdd");
        EXPECT_EQ(raised[0].args, c.raised);
    }
}

#include "clsFromZorSockTest.moc"
