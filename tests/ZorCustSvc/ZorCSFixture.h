/*
 * Records what a ZorCS control does as plain strings, so a test can compare lists instead of
 * driving real windows. SetUp clears the module state, stores the representative's settings, hooks
 * the sound player and then builds and connects the control, in that order. The control's signals
 * and the sound hook append to the fixture's lists through lambdas that hold its address, so
 * TearDown destroys the control and clears the hook while those lists still exist.
 */
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <memory>

#include "DesktopZorCSWindows.h"
#include "FakeZorCSWindows.h"
#include "ZorCS.h"
#include "modZorCS.h"
#include "modZorSock.h"
#include "QtPrinters.h"
#include "platform/Sound.h"

// The desktop's windows, but message boxes recorded and answered by the test.
class RecordingDesktopWindows : public DesktopZorCSWindows {
public:
    QStringList messages;
    QList<MsgBoxAnswered> questions;
    void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                    MsgBoxAnswered answered) override {
        messages << "MsgBox(" + mode + "," + caption + ")";
        // The callback is stored and not called, so the question stays open until a test invokes
        // its entry in questions.
        questions << answered;
    }
    void ShowSystemMessage(QMessageBox::Icon, const QString& title, const QString& text) override {
        messages << "System(" + title + "," + text + ")";
    }
};

// A representative rep@example.com ("Rep") with a control whose events are recorded, every sound counted.
class ZorCSFixture : public ::testing::Test {
protected:
    QStringList events;   // the control's events, as "Name(arguments)"
    QStringList sent;     // the lines the control handed its host
    QStringList played;   // every sound played
    std::unique_ptr<ZorCS> control;

    void SetUp() override {
        modZorCS::reset();
        modZorSock::SaveSetting("Email Address", "rep@example.com");
        modZorSock::SaveSetting("NickName", "Rep");
        modZorSock::SaveSetting("Registered", "True");
        // Hooked before the control is built, so a sound played during construction is counted
        // too.
        platform::setPlayWaveHook([this](const QString& path) { played << path; });
        control = std::make_unique<ZorCS>();
        QObject::connect(control.get(), &ZorCS::SendToServerTCP, [this](const QString& s) { sent << s; });
        QObject::connect(control.get(), &ZorCS::ShowStatusMenu,
                         [this](int x, int y) { events << QString("ShowStatusMenu(%1,%2)").arg(x).arg(y); });
        QObject::connect(control.get(), &ZorCS::ShowSendMsgForm, [this](const QString& a, const QString& n) {
            events << "ShowSendMsgForm(" + a + "," + n + ")";
        });
        QObject::connect(control.get(), &ZorCS::CustReqWasAnswered,
                         [this](const QString& by, const QString& key, int number) {
                             events << QString("CustReqWasAnswered(%1,%2,%3)").arg(by, key).arg(number);
                         });
    }
    void TearDown() override {
        modZorCS::reset();
        control.reset();
        platform::setPlayWaveHook({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        // Deletions posted with deleteLater wait for an event loop; delivering them here keeps
        // closed windows from lasting into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The list as "text=1" (ticked) or "text=0".
    QStringList groups() const {
        QStringList out;
        // A partly ticked item also reads as "=0".
        for (int i = 0; i < control->List1->count(); ++i)
            out << control->List1->item(i)->text() + "=" +
                       (control->List1->item(i)->checkState() == Qt::Checked ? "1" : "0");
        return out;
    }
};
