#pragma once
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QStringList>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/ZorSGrid.h"

class ZorEngine;

namespace ZorXQEN {

// "Look Up Results": the members a search found, sorted by address; a double-click on one asks to add that
// person through the authorisation window, and the results close a second later.
class LookUpForm : public platform::Form {
    Q_OBJECT
public:
    explicit LookUpForm(ZorEngine* engine, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* Label1;       // the note
    QLabel* picTot;
    QLabel* lblTot;       // the number of matches shown
    QLabel* lblNTotal;    // the number of matches as the engine gives it, out of sight
    platform::ZorSGrid* ZorSGrid1;
    platform::Timer Timer1;   // 1 s after a double-click: the window closes

    enum Column { ColEmail = 1, ColNick, ColFirst, ColLast, ColCityState, ColCountry, ColAffiliate };

    void Form_Load();
    void SetUpGrid();
    // The results: the grid's rows (seven cells each) and the number of matches; the rows sorted.
    void Fill(const QList<QStringList>& rows, const QString& total);
    void lblNTotal_Change();
    void ZorSGrid1_DblClick(int row);
    void Timer1_Timer();
    void picLogo_Click();
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
