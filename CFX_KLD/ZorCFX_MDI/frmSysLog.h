#pragma once
#include <QPixmap>

#include "GridFill.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class CfxRows;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmMDI;
namespace platform {
class ZorDatePicker;
class ZorSGrid;
}  // namespace platform

// "System Logging": switches the server's logging of all instant messages, sets after how many days logged
// messages are deleted, and searches the logged messages.
class frmSysLog : public platform::Form {
    Q_OBJECT
public:
    explicit frmSysLog(frmMDI& mdi, QWidget* parent = nullptr);

    QCheckBox* chkSystemLogging;     // "Enable System Logging of All Instant Messages"
    QComboBox* cmbPurgeDays;         // days after which the server deletes logged messages
    QGroupBox* Frame1;               // " Search "
    QLineEdit* txtSendersEmail;
    QLineEdit* txtRecipEmail;
    QLineEdit* txtMessageIncludes;   // never shown: the search by text is not offered
    QCheckBox* chkDates;             // "Include Dates"
    QFrame* frameDates;
    platform::ZorDatePicker* ddtStartDate;
    platform::ZorDatePicker* ddtEndDate;
    QPushButton* btnSearch;          // "Search"
    QPushButton* btn24;              // "All Msgs Last 24 Hr"
    QPushButton* Command1;           // "Clear Fields"
    QPushButton* btnPrint;           // "Print"
    QLabel* imgSrch;                 // the busy indicator
    QPixmap img[4];                  // its pictures, shown in turn
    platform::ZorSGrid* ZorSGrid1;   // the results
    QLabel* lblTotalMsgs;
    platform::Timer tmrRotate;
    GridFill* Fill;                  // fills the results grid

    void Form_Load();
    void chkSystemLogging_Click();
    void cmbPurgeDays_Click();
    void chkDates_Click();
    void btnSearch_Click();
    void btn24_Click();
    void Command1_Click();
    void btnPrint_Click();
    void tmrRotate_Timer();
    // The replies the window shows.
    void ZorCfx1_RcvdMsgSrchResults(const QString& NumberOfMessages, const CfxRows& MsgArray);
    void ZorCfx1_RcvdSysLogInstr(bool EnableLogging, const QString& PurgeTimeInDays);

    // The busy indicator turns from a search until its results arrive.
    bool Searching() const { return tmrRotate.isActive(); }

private:
    void sendLogging();
    void startSearch(const QString& sender, const QString& recipient, const QString& startDate,
                     const QString& endDate, bool last24Hours);

    frmMDI& mdi_;
    int shown_ = 0;          // the picture of the busy indicator shown
    bool filling_ = false;   // the window shows the server's settings: nothing is sent back
};
