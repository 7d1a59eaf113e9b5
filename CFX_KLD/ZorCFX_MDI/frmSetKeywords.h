#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Timer.h"

class frmMDI;

// "Change KeyWords for Broadcast Filtering": the keywords of one end user, chosen by a double-click on the users
// list. "Submit" sends them and shows them in that user's row at once, without waiting for the server.
class frmSetKeywords : public platform::Form {
    Q_OBJECT
public:
    explicit frmSetKeywords(frmMDI& mdi, QWidget* parent = nullptr);

    QLabel* Label1;          // "End User :"
    QLabel* lblName;         // the address and <nickname>
    QLabel* Label2;          // "Keywords :"
    QLineEdit* txtKeyWords;
    QLabel* Label3;          // "Seperate Keywords with a COMMA"
    QPushButton* Command1;   // "Submit"
    QLabel* Label4;          // the explanation
    // Out of view: the chosen user's address, and the grid row and column double-clicked.
    QLabel* EmailBoxHOLD;
    QLabel* RowHOLD;
    QLabel* ColHOLD;
    platform::Timer tmrOnTop;

    // Takes the user of that row of the users grid and shows the window (an open one is reused).
    void ShowFor(const QString& email, const QString& nickName, const QString& keywords, int row, int column);
    void Form_Load();
    void Command1_Click();
    void tmrOnTop_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmMDI& mdi_;
};
