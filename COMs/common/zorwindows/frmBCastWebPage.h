#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/ZorTimeCountUp.h"

namespace ZorXQEN {

// The broadcast window for a web-page broadcast: who sent it, its priority and subject, and a button that
// opens the page and closes the window. Its caller fills the controls and shows it.
class frmBCastWebPage : public platform::Form {
    Q_OBJECT
public:
    explicit frmBCastWebPage(QWidget* parent = nullptr);

    QLabel* picTitlebar;
    QLabel* Image1;
    QLabel* lblTitle;
    QGroupBox* Frame1;
    QLabel* NameBox;
    QLabel* EmailBox;
    QLabel* lblPriority;
    QLabel* picPriority;
    platform::ZorTimeCountUp* ZorTimeCountUp1;   // the time since the broadcast was issued
    QLabel* Image2;
    QLabel* lblSubject;
    QPushButton* btnGoToPage;
    QLabel* Image4;            // the arrow pointing at the button
    QLabel* lblWebPageHOLD;    // the page's address, never shown
    QLabel* picLogo;
    QLabel* imgNB;             // the weather-alert mark
    QLabel* pic1Bell;
    QLabel* pic2Bell;
    QLabel* pic3Bell;
    QLabel* I1;
    QLabel* I2;
    platform::Timer Timer1;
    platform::Timer Timer2;
    platform::Timer Timer3;
    platform::Timer tmrOnTop;

    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void tmrOnTop_Timer();
    void btnGoToPage_Click();
    // Opens an address in the browser or mail program; only web and mail addresses are opened.
    static void ZorToURL(const QString& address);

    int Counter() const { return counter_; }
    bool IconShowsI1() const { return iconIsI1_; }
    bool TitleShowsI1() const { return titleIsI1_; }
    int Image4Left() const;   // in twips

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setIcon(bool i1);

    int counter_ = 0;
    bool iconIsI1_ = true;
    bool titleIsI1_ = true;
};

}  // namespace ZorXQEN
