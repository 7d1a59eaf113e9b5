#pragma once
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// "Buddy Lists I am On": the people lists that hold the member, one entry per answer of the server.
class frmWhosLists : public platform::Form {
    Q_OBJECT
public:
    explicit frmWhosLists(ZorEngine* engine, QWidget* parent = nullptr);

    QLabel* picLogo;
    QLabel* imgIcon;
    QLabel* lblWho;
    QListWidget* List1;   // sorted
    QPushButton* OKBtn;
    platform::Timer Timer1;   // 100 ms, once: topmost

    void Form_Load();
    // An answer: the count line and one entry.
    void AddEntry(const QString& countLine, const QString& entry);

    void Timer1_Timer();
    void OKBtn_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowLook look_;
};

}  // namespace ZorXQEN
