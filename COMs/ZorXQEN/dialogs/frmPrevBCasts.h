#pragma once
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/ZorBar.h"
#include "platform/ZorSGrid.h"

class ZorEngine;

namespace ZorXQEN {

// "Previous BroadCasts": the broadcasts kept in the history, newest first; a row opens again in its broadcast
// window, and the list prints to a text file. The window reads the history and never writes it.
class frmPrevBCasts : public platform::Form {
    Q_OBJECT
public:
    explicit frmPrevBCasts(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    platform::ZorSGrid* ZorSGrid1;
    QFrame* Frame1;   // holds the note
    QLabel* Label1;
    QPushButton* btnPrint;
    platform::ZorBar* ZorBar1;
    platform::Timer tmrOnTop;

    // The grid's columns, as the grid numbers them.
    enum Column { ColDate = 1, ColTime, ColFrom, ColP, ColSubject, ColRecord, ColText };
    // The history holds at most this many broadcasts.
    static constexpr int MaxBCasts = 40;
    // The pause between the window showing and the list filling, in milliseconds.
    static constexpr int FillPause = 1000;

    // Sets the window up and starts the pause after which the list fills.
    void Form_Load();
    // The list from the history: the number of broadcasts shown. A stored record that is not a broadcast is
    // left out; the others still show.
    int GetLast100();
    void ZorSGrid1_DblClick(int row);
    void btnPrint_Click();
    void picLogo_Click();
    void tmrOnTop_Timer();
    void Form_Resize();
    // The lines "Msgs.txt" gets: per broadcast its heading, its text and two empty lines.
    QStringList PrintLines() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowLast();

    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
