/*
 * Turns each overridden call-back into one line of text in a single list, so that a test can
 * compare calls, arguments and order as plain strings. The mail and paging reports are also kept
 * as lists of four texts and passed to a hook if the test has set one.
 */
#pragma once
#include <QObject>
#include <QStringList>
#include <functional>

#include "ZorSockCallBack.h"

// Stands in for the engine's call-back object: records the calls the link's tests look at, as
// "Member(arg1,arg2,...)"; the other members keep the interface's own, which takes the call and does nothing.
class RecordingCallBack : public QObject, public ZorSockCallBack {
    Q_OBJECT
public:
    QStringList calls;
    // The bracket is part of the prefix, so only the full member name matches: asking for
    // "FromZorSockRcvd" finds nothing, although many entries begin with it.
    QStringList callsTo(const QString& member) const {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(member + "(")) out << c;
        return out;
    }
    // Empties the text list alone; the reports and the hooks stay as they are.
    void clear() { calls.clear(); }

    // The mail check's and the paging exchange's reports, four texts each. A test may act on a report
    // while the exchange goes on (the hook runs inside the report, before the exchange's next wait).
    QList<QStringList> mailReports, pageReports;
    std::function<void(const QStringList&)> onMailReport, onPageReport;

    // Inside a member function __func__ is the bare name without class or parameters, which is the
    // form callsTo() searches for.
    void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) override {
        add(__func__, PreviousStatus, NewStatus);
    }
    void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) override {
        add(__func__, Outcome, Note);
    }
    void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) override {
        add(__func__, Outcome, Note);
    }
    void FromZorSockRcvdChangePasswordResponse(const QString& Result, const QString& Note) override {
        add(__func__, Result, Note);
    }
    void FromZorSockRcvdGoOffline() override { add(__func__); }
    void FromZorSockRcvdUNKN(const QString& Text) override { add(__func__, Text); }
    void FromZorSockInitializeComplete(const QString& IPAddress) override { add(__func__, IPAddress); }
    void FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) override {
        add(__func__, TheHwnd, TheUDPPortNo);
    }
    void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                const QString& BuddyEmailAddress) override {
        add(__func__, MsgType, Outcome, Note, BuddyEmailAddress);
    }
    void FromZorSockFTPServerTransferStarted(const QString& TheFileName) override { add(__func__, TheFileName); }
    void FromZorSockFTPServerTransferFinished(const QString& TheStoredName) override { add(__func__, TheStoredName); }
    void FromZorSockFTPServerStopped() override { add(__func__); }
    void FromZorSockRcvdFTPInTrans(const QString& FromEmailAddress, const QString& TheLocalFile, qint64 TotalBytes,
                                   qint64 TheFileTotalBytes) override {
        // add() gathers its arguments in a QStringList, so the byte counts have to become text
        // first.
        add(__func__, FromEmailAddress, TheLocalFile, QString::number(TotalBytes), QString::number(TheFileTotalBytes));
    }
    void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                      const QString& BuddyEmailAddress) override {
        add(__func__, MsgType, Outcome, Note, BuddyEmailAddress);
        // Comes after add(), so a hook already finds this call in the list.
        report(mailReports, onMailReport, {MsgType, Outcome, Note, BuddyEmailAddress});
    }
    void FromZorSockRcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                         const QString& BuddyEmailAddress) override {
        add(__func__, MsgType, Outcome, Note, BuddyEmailAddress);
        report(pageReports, onPageReport, {MsgType, Outcome, Note, BuddyEmailAddress});
    }

private:
    // Arguments are joined with commas and not escaped. No arguments give
    // "FromZorSockRcvdGoOffline()", and an empty last argument leaves a comma before the bracket,
    // as in "(LOG_ON,ZOR_SEND_FAIL,ERR:No Route To Network,)".
    template <typename... A>
    void add(const char* member, const A&... args) {
        calls << QString::fromLatin1(member) + "(" + QStringList{args...}.join(",") + ")";
    }
    // The report is stored before the hook runs, so the hook sees it as the last entry. The texts
    // are a temporary that ends with the call; a hook that needs them later must copy them.
    static void report(QList<QStringList>& reports, const std::function<void(const QStringList&)>& hook,
                       const QStringList& texts) {
        reports << texts;
        if (hook) hook(texts);
    }
};
