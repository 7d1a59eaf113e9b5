#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/ZorSGrid.h"

class ZorEngine;

namespace ZorXQEN {

// "Search Other Networks": lists the other networks the engine offers, offers to log on to one that is not
// logged on, searches the ICQ directory by e-mail address or ICQ number, and turns a person found into a
// contact request.
class frmSearchOther : public platform::Form {
    Q_OBJECT
public:
    explicit frmSearchOther(ZorEngine* engine, QWidget* parent = nullptr);

    static constexpr int ShortHeight = 4755;   // choosing and searching
    static constexpr int TallHeight = 6675;    // the results in view

    ClickLabel* picLogo;
    QListWidget* lstNets;          // "Other Messaging Networks"
    QGroupBox* frameNet;           // titled after the selected network
    QLabel* imgNet;
    std::array<QPixmap, 4> NetPictures;   // ICQ, YHO, MSN, PWW
    QGroupBox* frameICQ;           // " Search ICQ Network "
    QRadioButton* optEmail;
    QLineEdit* txtEmail;
    QRadioButton* optUIN;
    QLineEdit* txtUIN;
    QGroupBox* frameMSN;           // " Search MSN Network ", empty
    QGroupBox* frameNotLoggedOn;   // " Can't Search if Not Logged On "
    QLabel* lblNetName;
    QPushButton* btnLogOn;         // "&Yes Log-On Now"
    QPushButton* btnNext;
    QPushButton* btnClose;
    QPushButton* btnSearchAgain;
    QFrame* frameSearching;
    QLabel* DogImage;
    QLabel* SearchCaption;
    std::array<QPixmap, 4> Dog;    // Dog1, Dog2 running right; Dog3, Dog4 running left
    QLabel* lblDoubleClick;
    platform::ZorSGrid* ZorSGrid1;
    platform::Timer SearchTimer;     // 200 ms: the running animation
    platform::Timer tmrSearchTime;   // 15 s, once: no answer
    platform::Timer Timer1;          // 1 s after a contact request: the window closes
    platform::Timer tmrOnTop;        // 200 ms, once

    void Form_Load();
    // The selected network's code ("ICQ"), from its list entry.
    QString Key() const { return key_; }
    bool SearchStarted() const { return searchStarted_; }
    bool ResultReceived() const { return resultReceived_; }
    // In twips, as the window was last sized.
    int FormHeightTwips() const { return heightTwips_; }

    void ShowSearchResults(const QString& email, const QString& uin, const QString& nick, const QString& first,
                           const QString& last);
    void ShowNotLoggedOnNow();
    void SetUpGrid(const QString& net);

    void lstNets_Click();
    void optEmail_Click();
    void optUIN_Click();
    void btnNext_Click();
    void SearchTimer_Timer();
    void tmrSearchTime_Timer();
    void ZorSGrid1_DblClick(int row);
    void btnLogOn_Click();
    void btnSearchAgain_Click();
    void btnClose_Click();
    void Timer1_Timer();
    void tmrOnTop_Timer();
    void picLogo_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHeight(int twips);
    void removeRows();
    void stopSearching();
    void enableSearch(bool on);

    QPointer<ZorEngine> engine_;
    WindowLook look_;
    QString key_;
    bool searchStarted_ = false;
    bool resultReceived_ = false;
    int heightTwips_ = ShortHeight;
    // The animation, in twips: where the picture is, where it turns, and its bounds.
    int dogLeft_ = 240, turnMark_ = 200, rightBound_ = 3120, leftBound_ = 240;
    bool dogFrame_ = false;
};

}  // namespace ZorXQEN
