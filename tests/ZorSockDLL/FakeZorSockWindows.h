#pragma once
#include <QStringList>

#include "ZorSockWindows.h"

// Records what the server link would show, and answers every message box with OK at once.
class FakeZorSockWindows : public ZorSockWindows {
public:
    QStringList shown;
    void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                    MsgBoxAnswered answered) override {
        shown << "MsgBox(" + mode + "," + caption + "," + text + ")";
        if (answered) answered(MsgBoxAnswer::OK);
    }
    void ShowSystemMessage(const QString& text) override { shown << "System(" + text + ")"; }
    void ShowLooking() override { shown << "Looking"; }
    void CloseLooking() override { shown << "CloseLooking"; }
    void ShowLookForServer() override { shown << "LookForServer"; }
    void CloseLookForServer() override { shown << "CloseLookForServer"; }
};
