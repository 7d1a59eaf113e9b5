#pragma once
#include <QObject>
#include <QStringList>
#include <functional>

// Stands in for the engine's call-back object: records every call the server link makes by name, as
// "Member(arg1,arg2,...)".
class RecordingCallBack : public QObject {
    Q_OBJECT
public:
    QStringList calls;
    QStringList callsTo(const QString& member) const {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(member + "(")) out << c;
        return out;
    }
    void clear() { calls.clear(); }

    Q_INVOKABLE void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                            const QString& BuddyEmailAddress) {
        add("FromZorSockSendOutcome", {MsgType, Outcome, Note, BuddyEmailAddress});
    }
    Q_INVOKABLE void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) {
        add("FromZorSockMyStatusChanged", {PreviousStatus, NewStatus});
    }
    Q_INVOKABLE void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) {
        add("FromZorSockRcvdRegisterResponse", {Outcome, Note});
    }
    Q_INVOKABLE void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) {
        add("FromZorSockRcvdLogOnResponse", {Outcome, Note});
    }
    Q_INVOKABLE void FromZorSockInitializeComplete(const QString& IPAddress) {
        add("FromZorSockInitializeComplete", {IPAddress});
    }
    Q_INVOKABLE void FromZorSockRcvdChangePasswordResponse(const QString& Result, const QString& Note) {
        add("FromZorSockRcvdChangePasswordResponse", {Result, Note});
    }
    Q_INVOKABLE void FromZorSockRcvdGoOffline() { add("FromZorSockRcvdGoOffline", {}); }
    Q_INVOKABLE void FromZorSockRcvdCaptureMe(const QString& WindowHandle, const QString& UDPPort) {
        add("FromZorSockRcvdCaptureMe", {WindowHandle, UDPPort});
    }
    Q_INVOKABLE void FromZorSockRcvdUNKN(const QString& Line) { add("FromZorSockRcvdUNKN", {Line}); }

    // The mail check's and the paging exchange's reports, four texts each. A test may act on a report
    // while the exchange goes on (the hook runs inside the report, before the exchange's next wait).
    QList<QStringList> mailReports, pageReports;
    std::function<void(const QStringList&)> onMailReport, onPageReport;
    Q_INVOKABLE void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                                  const QString& BuddyEmailAddress) {
        add("FromZorSockCheckEmailOutCome", {MsgType, Outcome, Note, BuddyEmailAddress});
        const QStringList report{MsgType, Outcome, Note, BuddyEmailAddress};
        mailReports << report;
        if (onMailReport) onMailReport(report);
    }
    Q_INVOKABLE void FromZorSockRcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome,
                                                     const QString& Note, const QString& BuddyEmailAddress) {
        add("FromZorSockRcvdAlphaPageOutcome", {MsgType, Outcome, Note, BuddyEmailAddress});
        const QStringList report{MsgType, Outcome, Note, BuddyEmailAddress};
        pageReports << report;
        if (onPageReport) onPageReport(report);
    }

private:
    void add(const QString& member, const QStringList& args) { calls << member + "(" + args.join(",") + ")"; }
};
