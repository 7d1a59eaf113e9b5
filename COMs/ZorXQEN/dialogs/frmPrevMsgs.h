#pragma once
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <array>

#include "HistoryListForm.h"

class ZorEngine;

namespace ZorXQEN {

// "Previous Messages": the messages sent and received that the server link keeps, newest first. A row opens in
// the single-message window, where it can be deleted; the list prints to a text file and clears the history.
class frmPrevMsgs : public HistoryListForm {
    Q_OBJECT
public:
    explicit frmPrevMsgs(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label1;
    QPushButton* btnClearHistory;

    // The grid's columns, as the grid numbers them.
    enum Column { ColDate = 1, ColTime, ColFrom, ColTo, ColMessage, ColRecord };

    // Sets the window up and starts the pause after which the list fills.
    void Form_Load();
    int GetLast100() override;
    void ZorSGrid1_ColumnClick(int column);
    void ZorSGrid1_DblClick(int row) override;
    void btnClearHistory_Click();
    void Form_Resize() override;
    // The lines "Msgs.txt" gets: per message its heading, its text and two empty lines.
    QStringList PrintLines() const override;
    // Takes out the row of a message deleted from the history: the row given when it still holds the record,
    // else the first that does.
    void RemoveRecordRow(const QString& record, int row);

private:
    void SortNewestFirst(int column);
};

}  // namespace ZorXQEN
