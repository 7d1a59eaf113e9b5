#pragma once
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <array>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/ZorBar.h"
#include "platform/ZorSGrid.h"

class ZorEngine;

namespace ZorXQEN {

// "Previous Messages": the messages sent and received that the server link keeps, newest first. A row opens in
// the single-message window, where it can be deleted; the list prints to a text file and clears the history.
class frmPrevMsgs : public platform::Form {
    Q_OBJECT
public:
    explicit frmPrevMsgs(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    platform::ZorSGrid* ZorSGrid1;
    QFrame* Frame1;   // holds the two hints
    std::array<QLabel*, 2> Label1;
    QPushButton* btnPrint;
    QPushButton* btnClearHistory;
    platform::ZorBar* ZorBar1;
    platform::Timer tmrOnTop;

    // The grid's columns, as the grid numbers them.
    enum Column { ColDate = 1, ColTime, ColFrom, ColTo, ColMessage, ColRecord };
    // The pause between the window showing and the list filling, in milliseconds.
    static constexpr int FillPause = 1000;

    // Sets the window up and starts the pause after which the list fills.
    void Form_Load();
    void SetMyColor();
    // The list from the history: the number of messages shown.
    int GetLast100();
    void ZorSGrid1_ColumnClick(int column);
    void ZorSGrid1_DblClick(int row);
    void btnClearHistory_Click();
    void btnPrint_Click();
    void picLogo_Click();
    void tmrOnTop_Timer();
    void Form_Resize();
    // The lines "Msgs.txt" gets: per message its heading, its text and two empty lines.
    QStringList PrintLines() const;
    // Takes out the row of a message deleted from the history: the row given when it still holds the record,
    // else the first that does.
    void RemoveRecordRow(const QString& record, int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowLast();
    void SortNewestFirst(int column);

    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
