#include "clsZorSocketRcvd.h"

#include "modZorSock.h"
#include "platform/CallByName.h"

bool clsZorSocketRcvd::call(const char* member, const QVariantList& args) {
    return platform::CallByName(modZorSock::state().callBack, QString::fromLatin1(member), args);
}

void clsZorSocketRcvd::ForwardMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) {
    call("FromZorSockMyStatusChanged", {PreviousStatus, NewStatus});
}

void clsZorSocketRcvd::ForwardSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                          const QString& BuddyEmailAddress) {
    call("FromZorSockSendOutcome", {MsgType, Outcome, Note, BuddyEmailAddress});
}

void clsZorSocketRcvd::ForwardRcvdRegisterResponse(const QString& Outcome, const QString& Note) {
    call("FromZorSockRcvdRegisterResponse", {Outcome, Note});
}

void clsZorSocketRcvd::ForwardRcvdLogOnResponse(const QString& Outcome, const QString& Note) {
    call("FromZorSockRcvdLogOnResponse", {Outcome, Note});
}

void clsZorSocketRcvd::ForwardInitializeComplete(const QString& IPAddress) {
    call("FromZorSockInitializeComplete", {IPAddress});
}

void clsZorSocketRcvd::ForwardRcvdChangePasswordResponse(const QString& Result, const QString& Note) {
    call("FromZorSockRcvdChangePasswordResponse", {Result, Note});
}

void clsZorSocketRcvd::ForwardRcvdGoOffline() { call("FromZorSockRcvdGoOffline", {}); }

void clsZorSocketRcvd::ForwardRcvdCaptureMe(const QString& WindowHandle, const QString& UDPPort) {
    call("FromZorSockRcvdCaptureMe", {WindowHandle, UDPPort});
}

void clsZorSocketRcvd::ForwardRcvdUNKN(const QString& Line) { call("FromZorSockRcvdUNKN", {Line}); }
