#pragma once
#include <gtest/gtest.h>

#include <QHash>
#include <QSize>
#include <QStringList>
#include <deque>
#include <memory>

#include "FakeCfxWindows.h"
#include "FakeServer.h"
#include "QtPrinters.h"
#include "TestWait.h"
#include "ZorCFX_MDI/ZorCfxAppWindows.h"
#include "ZorCFX_MDI/frmMDI.h"
#include "ZorCFX_MDI/frmMain.h"
#include "ZorCFX_MDI/modZorCfx.h"

// Records the program's standard boxes as "title: text" (with each note's icon), closes every note at once and
// answers its questions from a queue (Yes when the queue is empty).
class FakeAppWindows : public ZorCfxAppWindows {
public:
    QStringList notes;
    QHash<QString, Icon> iconOf;   // by note
    QStringList questions;
    std::deque<bool> answers;
    void ShowNote(const QString& text, const QString& title, Icon icon) override {
        notes << title + ": " + text;
        iconOf[notes.last()] = icon;
    }
    void ShowNoteThen(const QString& text, const QString& title, Icon icon, std::function<void()> closed) override {
        ShowNote(text, title, icon);
        if (closed) closed();
    }
    void Ask(const QString& text, const QString& title, std::function<void(bool yes)> answer) override {
        questions << title + ": " + text;
        bool yes = true;
        if (!answers.empty()) {
            yes = answers.front();
            answers.pop_front();
        }
        if (answer) answer(yes);
    }
    QStringList defaultNo;   // the questions asked with No as the default button
    void AskDefaultNo(const QString& text, const QString& title, std::function<void(bool yes)> answer) override {
        defaultNo << title + ": " + text;
        Ask(text, title, std::move(answer));
    }
};

// A screen the program finds big enough, so that it starts without its note on the screen's size.
inline constexpr QSize BigScreen(1280, 1024);

// The program's main window against a fake server on port 1959 of a loopback address (the program always sends
// its settings lines there). The tests skip when that port is taken on this machine.
class CfxAppTest : public ::testing::Test {
protected:
    static constexpr const char* DefaultServerIP = "127.0.0.21";

    // A suite may take a loopback address of its own, so that suites run at the same time do not take its port.
    explicit CfxAppTest(const char* serverIP = DefaultServerIP);
    ~CfxAppTest() override;
    void SetUp() override;

    // Runs the program's start on a screen large enough for it (the windows' load steps, the page-list and
    // log-on states as the program begins) and forgets the first-start note.
    bool start();
    // Types the password and the server address, presses "Log On", answers the LOGON line with success and moves
    // the clock past the 3 s after which the pages send.
    void logOn(const QString& password = "Secret");
    // The state after a log-on, set directly (for the pages' tests): the server's address, the password and
    // the settings loaded, with the link control initialised to the fake server.
    void loggedIn(const QString& password = "Secret");
    // Opens the link's connection to the fake server now, as after a log-on, so that lines the server pushes
    // reach the program.
    void openLink();
    // Sends a line from the server and waits until `done` holds (false when it never did).
    bool push(const QString& line, const std::function<bool()>& done);
    // Waits for the n-th line of that word at the fake server and returns it ("" if it never came).
    QString lineAt(const QString& word, int nth = 1);

    const char* const ServerIP;
    std::shared_ptr<FakeCfxWindows> linkWindows = std::make_shared<FakeCfxWindows>();
    std::shared_ptr<FakeAppWindows> boxes = std::make_shared<FakeAppWindows>();
    zortest::FakeServer server;
    bool listening = false;
    std::unique_ptr<frmMDI> mdi;
    frmMain* main = nullptr;
};

// A page's tests: the program started and logged on, with the link's connection open to the fake server.
class LinkedPageTest : public CfxAppTest {
protected:
    using CfxAppTest::CfxAppTest;

    void SetUp() override {
        CfxAppTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(start());
        loggedIn();
        openLink();
    }
};
