#pragma once
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/ZorBar.h"
#include "platform/ZorSGrid.h"

class ZorEngine;

namespace ZorXQEN {

// A kept history listed in a grid, newest first: the window shows at once and fills after a pause, a bar
// running while it fills; a row opens in view, and the list prints to "Msgs.txt" and the window closes. Each
// history says what its rows are. Only the height changes.
class HistoryListForm : public platform::Form {
    Q_OBJECT
public:
    ClickLabel* picLogo;
    platform::ZorSGrid* ZorSGrid1;
    QFrame* Frame1;   // holds the hints
    QPushButton* btnPrint;
    platform::ZorBar* ZorBar1;
    platform::Timer tmrOnTop;

    // The pause between the window showing and the list filling, in milliseconds.
    static constexpr int FillPause = 1000;

    // The list from the history: the number of rows shown.
    virtual int GetLast100() = 0;
    virtual void ZorSGrid1_DblClick(int row) = 0;
    // The lines the print file gets.
    virtual QStringList PrintLines() const = 0;
    void btnPrint_Click();
    void picLogo_Click();
    void tmrOnTop_Timer();
    virtual void Form_Resize();

protected:
    // What the caption says of a filled list ("Last " n " " + rowsNoun) and of an empty one, with its box.
    struct Texts {
        QString rowsNoun, emptyTitle, emptyCaption, emptyText;
    };
    HistoryListForm(ZorEngine* engine, QWidget* parent, const QString& caption, Texts texts);

    // The window's, the hint frame's and the grid's colours from the engine.
    void SetListColors();
    // The bar for `count` rows; the list fills after the pause, and only then can it print.
    void StartFill(int count);
    // Widens each column to show its widest text whole in any type, taking the room from the giving column.
    void WidenToShow(std::initializer_list<std::pair<int, QString>> columns, int giver);
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QPointer<ZorEngine> engine_;
    WindowLook look_;

private:
    void ShowLast();
    Texts texts_;
};

}  // namespace ZorXQEN
