#pragma once
#include <QPointer>
#include <functional>

#include "Discovery.h"
#include "FileTransfer.h"
#include "PeerChannel.h"
#include "ServerConnection.h"
#include "Session.h"

class frmZorSock;
class ZorSockCallBack;
class ZorSockWindows;
enum class MsgBoxAnswer;

// The one server link of this process: the parts it is made of, the hidden window that holds its sockets
// and timers, the engine's call-back object and the windows it opens. Every clsZorSocketSend is a facade
// onto it; the parts reach each other through it.
class ZorSockLink {
public:
    static ZorSockLink& instance();
    // Stops the link and starts again from nothing (tests, and a host that unloads the library); the
    // windows seam is kept.
    static void reset();

    ZorSockLink();
    ~ZorSockLink();
    ZorSockLink(const ZorSockLink&) = delete;
    ZorSockLink& operator=(const ZorSockLink&) = delete;

    Session session;
    ServerConnection connection{*this};
    PeerChannel peers{*this};
    Discovery discovery{*this};
    FileTransfer files{*this};

    // The hidden window; null while the link is not set up.
    frmZorSock* window() const;
    frmZorSock& loadWindow();
    // Stops every timer and socket; the window is freed once the handler running now returns.
    void unloadWindow();

    // Whether this computer has a network address (not 127.0.0.1); learns it into the session.
    bool CheckNetwork();

    // The engine's call-back object, or one that takes every call and does nothing while none is set.
    ZorSockCallBack& callBack() const;
    void setCallBack(ZorSockCallBack* callBack);

    ZorSockWindows* windows() const { return windows_; }
    // The link's message box; `answered` runs with the member's answer.
    void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                    std::function<void(MsgBoxAnswer)> answered = {});
    void setWindows(ZorSockWindows* windows) { windows_ = windows; }

    bool classCreated = false;   // the first command object has been made

private:
    QPointer<frmZorSock> frm_;
    ZorSockCallBack* callBack_ = nullptr;
    QPointer<QObject> callBackObject_;   // the same object, when it is one, so a freed one is not called
    bool callBackIsObject_ = false;
    ZorSockWindows* windows_ = nullptr;
};
