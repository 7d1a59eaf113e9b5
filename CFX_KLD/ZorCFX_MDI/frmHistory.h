#pragma once
#include <QString>
#include <QStringList>

#include "platform/Form.h"

class GridFill;
class ZorCfxAppWindows;
class QFrame;
class QPushButton;
namespace platform {
class ZorSGrid;
}

// The broadcasts issued so far, as the server lists them; "Print" writes them into a text file.
class frmHistory : public platform::Form {
    Q_OBJECT
public:
    explicit frmHistory(ZorCfxAppWindows& boxes, QWidget* parent = nullptr);

    QFrame* picStrip;                  // the dark-blue strip with the buttons
    QPushButton* btnSave;              // "Print"
    QPushButton* btnViewIt;            // "Exit"
    platform::ZorSGrid* ZorSGrid1;     // Issue Date, ID #, P, Exp. Date, From, Subject
    GridFill* Fill;                    // fills ZorSGrid1 from a reply
    // Set from the load until the window unloads or "Exit" is pressed: replies fill only an open window.
    bool HistoryOpen = false;

    static constexpr const char* PrintFileName = "Msgs.txt";
    static constexpr int RowHeight = 19;
    static constexpr int PriorityWidth = 18;

    void Form_Load();
    void Form_Unload();
    void btnViewIt_Click();
    void btnSave_Click();
    // The lines that "Print" writes.
    QStringList PrintLines() const;
    // The text with every character 6 (a line break as the server keeps it) made CR LF.
    static QString StripCHR6(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ZorCfxAppWindows& boxes_;
};
