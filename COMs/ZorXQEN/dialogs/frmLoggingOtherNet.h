#pragma once
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVector>

#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// "Logging On ...": the progress of a log-on to another network, then one page of its outcome (failure,
// success, logged out, a user-name or password problem), shown by the engine. Closing it does not cancel the
// log-on.
class frmLoggingOtherNet : public platform::Form {
    Q_OBJECT
public:
    explicit frmLoggingOtherNet(ZorEngine* engine, QWidget* parent = nullptr);

    // The outcome pages, by the index of their name label.
    enum Page { Failure = 1, Success = 2, LoggedOut = 3, PassProblem = 4 };

    QLabel* imgLogging;
    QPixmap imgL1, imgL2;
    QVector<QLabel*> lblLogOn;       // 0 the progress page's name, 1..4 the outcome pages'
    QLabel* lblCount;
    QPushButton* CancelBtn;
    QVector<QFrame*> framePage;      // 1..4 as Page; 0 unused
    QVector<QPushButton*> OKBtn;     // 1..4 as Page; 0 unused
    platform::Timer tmrRotate;       // 500 ms, from the load
    platform::Timer tmrOnTop;        // 200 ms, once

    void Form_Load();
    void SetMyColor();
    void ShowFamiliarName(const QString& name);
    void ShowOutcome(bool success);
    void ShowLoggedOut();
    void ShowPassProblem();
    // The outcome page in view, 0 while the log-on is in progress.
    int ShownPage() const { return shown_; }
    float Seconds() const { return seconds_; }

    void tmrRotate_Timer();
    void tmrOnTop_Timer();
    void CancelBtn_Click();
    void OKBtn_Click(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPage(Page page, const QString& caption);

    WindowLook look_;
    float seconds_ = 0;
    bool halfTick_ = true;
    bool firstPicture_ = true;
    int shown_ = 0;
};

}  // namespace ZorXQEN
