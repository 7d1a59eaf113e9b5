/*
 * Calls members of a QObject by name and checks which one ran and with what values. The members of
 * the receivers leave an entry in a shared list, so the tests read from it both how arguments were
 * converted and that a refused call ran nothing. The members are found through the meta-object,
 * and because the classes are declared in this source file, the moc output has to be included at
 * its end.
 */
#include <gtest/gtest.h>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include "platform/CallByName.h"

using platform::CallByName;

namespace {

// The target of the calls. A member that runs adds one entry to calls, so the list also shows the
// order and number of calls.
class Receiver : public QObject {
    Q_OBJECT
public:
    QStringList calls;

    Q_INVOKABLE void FromZorSockLogOnOK() { calls << "LogOnOK"; }
    Q_INVOKABLE void FromZorSockStatus(const QString& who, bool online) {
        // The bool goes into the text as a number: true is recorded as 1 and false as 0.
        calls << QString("Status %1 %2").arg(who).arg(online);
    }
    // Has a result to show that a return type does not keep a member from being called. CallByName
    // itself only tells whether the call was made.
    Q_INVOKABLE int FromZorSockCount(int n) {
        calls << QString("Count %1").arg(n);
        return n * 2;
    }
    // Twelve parameters are more than the ten that QMetaObject::invokeMethod takes in its
    // QGenericArgument form.
    Q_INVOKABLE void FromZorSockTwelve(const QString& a1, bool a2, int a3, const QString& a4, bool a5, int a6,
                                       const QString& a7, bool a8, int a9, const QString& a10, bool a11, int a12) {
        calls << QStringList{a1, QString::number(a2), QString::number(a3), a4, QString::number(a5),
                             QString::number(a6), a7, QString::number(a8), QString::number(a9), a10,
                             QString::number(a11), QString::number(a12)}
                     .join(',');
    }
    Q_INVOKABLE void FromZorSockAny(const QVariant& v) { calls << "Any " + v.toString(); }
    Q_INVOKABLE void FromZorSockViews(QStringView a, QStringView b) { calls << "Views " + a.toString() + "/" + b.toString(); }

public slots:
    // A slot is in the meta-object without Q_INVOKABLE, so it can be called by name as well.
    void SlotText(const QString& s) { calls << "Slot " + s; }
};

// Needs a Q_OBJECT of its own: without it the meta-object would be that of Receiver, and Own would
// not be found.
class DerivedReceiver : public Receiver {
    Q_OBJECT
public:
    Q_INVOKABLE void Own() { calls << "Own"; }
};

}  // namespace

TEST(CallByName, CallsMembersOfAnyArgumentCountIgnoringLetterCase) {
    Receiver r;
    EXPECT_TRUE(CallByName(&r, "FromZorSockLogOnOK", {}));
    EXPECT_TRUE(CallByName(&r, "fromzorsocklogonok", {}));
    EXPECT_TRUE(CallByName(&r, "FROMZORSOCKSTATUS", {"bob@x", true}));
    EXPECT_TRUE(CallByName(&r, "FromZorSockCount", {"21"}));
    EXPECT_TRUE(CallByName(&r, "SlotText", {42}));
    EXPECT_TRUE(CallByName(&r, "FromZorSockAny", {"as it is"}));
    // Most arguments come in another type than the one declared: "True" and 1 for a bool, "3" and
    // 6.0 for an int. The entry expected below shows each one after its conversion.
    EXPECT_TRUE(CallByName(&r, "FromZorSockTwelve",
                           {"one", "True", "3", 4, "FALSE", 6.0, "seven", 1, "9", "ten", "0", -12}));
    EXPECT_EQ(r.calls, QStringList({"LogOnOK", "LogOnOK", "Status bob@x 1", "Count 21", "Slot 42",
                                    "Any as it is", "one,1,3,4,0,6,seven,1,9,ten,0,-12"}));
}

// A text converts when it is True or False in any letter case, with blanks around it allowed, or a
// number, where all but zero is true: "-1" and "2.5" both give true. With other texts the call is
// not made and the list stays empty.
TEST(CallByName, TextBecomesABooleanAsTheSystemReadsIt) {
    struct Case { const char* text; bool converts; bool value; };
    const Case cases[] = {
        {"True", true, true}, {"true", true, true}, {"FALSE", true, false}, {" False ", true, false},
        {"0", true, false},   {"1", true, true},    {"-1", true, true},     {"2.5", true, true},
        {"yes", false, false}, {"", false, false},   {"Truth", false, false},
    };
    for (const Case& c : cases) {
        Receiver r;
        EXPECT_EQ(CallByName(&r, "FromZorSockStatus", {"who", c.text}), c.converts) << c.text;
        EXPECT_EQ(r.calls, c.converts ? QStringList{QString("Status who %1").arg(c.value)} : QStringList()) << c.text;
    }
}

TEST(CallByName, ABooleanBecomesTextAsTheSystemWritesIt) {
    Receiver r;
    // QVariant alone would turn a bool into "true" in small letters, so the capital letter has to
    // come from CallByName.
    EXPECT_TRUE(CallByName(&r, "SlotText", {true}));
    EXPECT_TRUE(CallByName(&r, "SlotText", {false}));
    EXPECT_EQ(r.calls, QStringList({"Slot True", "Slot False"}));
}

// A member that reads its text through views is given views into texts that live through the call.
TEST(CallByName, TextReachesAMemberThatTakesViews) {
    Receiver r;
    EXPECT_TRUE(CallByName(&r, "FromZorSockViews", {"left", 7}));
    // A bool has no text to view until it is converted to "True", and a null string arrives as an
    // empty view.
    EXPECT_TRUE(CallByName(&r, "FromZorSockViews", {true, QString()}));
    EXPECT_EQ(r.calls, QStringList({"Views left/7", "Views True/"}));
}

TEST(CallByName, InheritedMembersAreFound) {
    DerivedReceiver r;
    EXPECT_TRUE(CallByName(&r, "own", {}));
    // The search ignores letter case in the base class too: the name here ends in "Ok", the
    // member's in "OK".
    EXPECT_TRUE(CallByName(&r, "fromZorSockLogOnOk", {}));
    EXPECT_EQ(r.calls, QStringList({"Own", "LogOnOK"}));
}

TEST(CallByName, CallsThatCannotBeMadeReturnFalseAndCallNothing) {
    Receiver r;
    EXPECT_FALSE(CallByName(nullptr, "FromZorSockLogOnOK", {}));
    EXPECT_FALSE(CallByName(&r, "FromZorSockNoSuchMember", {}));
    EXPECT_FALSE(CallByName(&r, "FromZorSockLogOnOK", {"extra"}));
    EXPECT_FALSE(CallByName(&r, "FromZorSockStatus", {"only one"}));
    EXPECT_FALSE(CallByName(&r, "FromZorSockCount", {"twenty"}));
    // A variant without a value is refused for an int and not passed on as 0.
    EXPECT_FALSE(CallByName(&r, "FromZorSockCount", {QVariant()}));
    EXPECT_FALSE(CallByName(&r, "", {}));
    // One receiver serves all the attempts, so a single entry is enough to show that a refused
    // call ran a member.
    EXPECT_TRUE(r.calls.isEmpty()) << r.calls.join("; ").toStdString();
}

#include "CallByNameTest.moc"
