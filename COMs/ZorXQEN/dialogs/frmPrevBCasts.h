#pragma once
#include <QLabel>
#include <QStringList>

#include "HistoryListForm.h"

class ZorEngine;

namespace ZorXQEN {

// "Previous BroadCasts": the broadcasts kept in the history, newest first; a row opens again in its broadcast
// window, and the list prints to a text file. The window reads the history and never writes it.
class frmPrevBCasts : public HistoryListForm {
    Q_OBJECT
public:
    explicit frmPrevBCasts(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    QLabel* Label1;

    // The grid's columns, as the grid numbers them.
    enum Column { ColDate = 1, ColTime, ColFrom, ColP, ColSubject, ColRecord, ColText };
    // The history holds at most this many broadcasts.
    static constexpr int MaxBCasts = 40;

    // Sets the window up and starts the pause after which the list fills.
    void Form_Load();
    // The list from the history: the number of broadcasts shown. A stored record that is not a broadcast is
    // left out; the others still show.
    int GetLast100() override;
    void ZorSGrid1_DblClick(int row) override;
    // The lines "Msgs.txt" gets: per broadcast its heading, its text and two empty lines.
    QStringList PrintLines() const override;
};

}  // namespace ZorXQEN
