#pragma once
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/ZorDatePicker.h"

class ZorEngine;

namespace ZorXQEN {

// "Remind Me - Don't Forget": a short text the server delivers to the member's own wireless device at the
// date, time and time zone chosen. Nothing of a reminder is kept here; only the time zone is remembered.
class frmRemindMe : public platform::Form {
    Q_OBJECT
public:
    explicit frmRemindMe(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QGroupBox* Frame1;
    platform::ZorDatePicker* DDTPCtl1;
    QComboBox* cmbTime;
    QComboBox* cmbTimeZone;
    QLabel* lblMyWirelessEmailAddress;
    QPlainTextEdit* SendBox;
    QPushButton* btnClose;
    QPushButton* btnSubmit;
    platform::Timer tmrOnTop;
    // The date chosen, as the system writes dates ("m/dd/yyyy").
    QString txtDate;

    static constexpr int MaxText = 600;
    // The 93 times offered, from midnight to midnight; there are none between "04:00 a" and "05:15 a".
    static QStringList Times();

    void Form_Load();
    void SetMyColor();
    void DDTPCtl1_Change(const QDate& date);
    void cmbTimeZone_Change(const QString& text);
    void SendBox_Change();
    void btnSubmit_Click();
    void btnClose_Click();
    void picLogo_Click();
    void tmrOnTop_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
