#pragma once
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVector>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "ZorXQENWindows.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// "Personal Profile": what the server holds for a member, with links for the e-mail address and the home
// pages; the comments show when the window is widened.
class ProfileDataForm : public platform::Form {
    Q_OBJECT
public:
    explicit ProfileDataForm(ZorEngine* engine, QWidget* parent = nullptr);

    // Value indexes of DataCaption, and of the labels beside them.
    enum Value {
        Email = 0, Nick, FirstName, LastName, City, State, Country, Age, Gender, Telephone, HomePage, Unused11,
        Presence, AppName, Developer, DevHomePage, ValueCount
    };
    static constexpr int NarrowWidth = 3960;
    static constexpr int WideWidth = 6301;

    ClickLabel* picLogo;
    QLabel* Image1;
    QVector<ClickLabel*> Label1;        // by value index; empty where a value has no label
    QVector<ClickLabel*> DataCaption;   // by value index
    QLabel* CommentsHeading;
    QPlainTextEdit* CommentsBox;
    QPushButton* OKBtn;
    QPushButton* btnComments;
    platform::Timer tmrOnTop;   // 250 ms, once

    void Form_Load();
    void SetMyColor();
    void Fill(const ZorXQENWindows::ProfileFill& fill);
    int WidthTwips() const { return widthTwips_; }

    void DataCaption_Click(int Index);
    void Label1_Click(int Index);
    void btnComments_Click();
    void OKBtn_Click();
    void tmrOnTop_Timer();
    void picLogo_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ZorEngine> engine_;
    WindowLook look_;
    int widthTwips_ = NarrowWidth;
};

}  // namespace ZorXQEN
