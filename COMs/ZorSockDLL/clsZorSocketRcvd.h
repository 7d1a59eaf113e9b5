#pragma once
#include <QString>
#include <QVariantList>

// Everything the server link reports to the engine leaves through these forwarders, each a call by
// member name on the engine's call-back object. A call that fails (no object yet, no such member) is
// skipped: the caller goes on.
class clsZorSocketRcvd {
public:
    static void ForwardMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus);
    static void ForwardSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                   const QString& BuddyEmailAddress);
    static void ForwardRcvdRegisterResponse(const QString& Outcome, const QString& Note);
    static void ForwardRcvdLogOnResponse(const QString& Outcome, const QString& Note);
    static void ForwardInitializeComplete(const QString& IPAddress);
    static void ForwardRcvdChangePasswordResponse(const QString& Result, const QString& Note);
    static void ForwardRcvdGoOffline();
    static void ForwardRcvdCaptureMe(const QString& WindowHandle, const QString& UDPPort);
    static void ForwardRcvdUNKN(const QString& Line);

private:
    static bool call(const char* member, const QVariantList& args);
};
