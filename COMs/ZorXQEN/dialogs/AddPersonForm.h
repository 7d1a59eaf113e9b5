#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// " Add Person To Your Contact List": a search of the member directory by e-mail address, by name or by nick
// name. Its pages: the options, the search under way (a running dog until the answer comes), and the page for a
// search that found nobody, which offers to invite the person. Without adding allowed it shows only that the
// feature is not available.
class AddPersonForm : public platform::Form {
    Q_OBJECT
public:
    explicit AddPersonForm(ZorEngine* engine, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    // The options page.
    QFrame* Panel1;
    QRadioButton* optEmail;
    QRadioButton* optName;
    QRadioButton* optNick;
    ClickLabel* imgEmail;
    ClickLabel* imgName;
    ClickLabel* imgNick;
    QLineEdit* EmailBox;
    QLineEdit* FirstNameBox;
    QLineEdit* LastNameBox;
    QLineEdit* NickNameBox;
    QFrame* FramePList;   // the people-list option, which no search uses
    QRadioButton* optPList;
    QLineEdit* txtPList;
    QPushButton* btnAddList;
    QPushButton* btnSearchOther;
    ClickLabel* imgSearchZorvan;
    ClickLabel* lblSearchZorvan;
    // The search page and the page of no matches.
    QFrame* Panel2;
    QFrame* FrameSearch;
    QLabel* SearchCaption;
    QLabel* DogImage;
    QGroupBox* FrameNoMatch;
    QLineEdit* UsersEmailBox;
    QCheckBox* EmailCheck;
    QLabel* lblEmailCheck;
    QCheckBox* AuthCheck;
    QLabel* lblAuthCheck;
    QPlainTextEdit* ReqBox;
    // The feature switched off.
    QFrame* FrameUnavail;
    QPushButton* btnUnavailCancel;
    QPushButton* NextBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;
    platform::Timer SearchTimer;   // 200 ms: the dog runs
    QPixmap Dog1, Dog2, Dog3, Dog4;   // running right, running left

    static constexpr int OutOfView = 30000;

    void Form_Load();
    void SetMyColor();
    void optEmail_Click();
    void optName_Click();
    void optNick_Click();
    void NextBtn_Click();
    void SearchTimer_Timer();
    // The server found nobody: the page offering to invite the address searched for.
    void ShowNoMatch(const QString& searched);
    void OKBtn_Click();
    void CancelBtn_Click();
    void btnAddList_Click();
    void btnSearchOther_Click();
    void lblSearchZorvan_Click();
    void picLogo_Click();

    // What is wrong with an address searched for or invited: the box's title and text; empty when nothing is.
    static QStringList AddressRefusal(const QString& address);

    // A search has gone and its answer has not come: the dog runs until it comes or the member gives up.
    bool Searching() const { return SearchTimer.isActive(); }

    // The dog's left edge in twips, and whether it runs right.
    int DogLeft() const { return dogLeft_; }
    bool DogRunsRight() const { return dogLeft_ > mark_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enableBoxes();
    void placeDog();
    void showBox(const QString& title, const QString& text);
    // The address checks: false after the box that says what is wrong.
    bool addressPasses(const QString& address);

    QPointer<ZorEngine> engine_;
    WindowLook look_;
    int dogLeft_ = 240, leftBound_ = 240, rightBound_ = 3240, mark_ = 200;
    bool dogStep_ = false;
};

}  // namespace ZorXQEN
