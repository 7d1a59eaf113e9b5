#pragma once
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QVector>
#include <optional>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "ZorXQENWindows.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// "Send Contacts": on the sending side the member ticks contacts to pass to another contact; on the receiving
// side the contacts a contact passed are listed, and the ticked ones are asked for authorisation. One panel
// shows at a time.
class SendContactsForm : public platform::Form {
    Q_OBJECT
public:
    explicit SendContactsForm(ZorEngine* engine, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QVector<QFrame*> Panel;   // 0 sending, 1 receiving
    QLabel* SendContactsToLabel;
    QListWidget* SendContactsBox;
    QPushButton* CancelBtn;
    QPushButton* SendBtn;
    QLabel* ReceivedContactsFromlabel;
    QListWidget* ReceivedContactsBox;
    QPushButton* Cancel1Btn;
    QPushButton* AddBtn;
    QFrame* SendFrame;
    QLabel* SendCaption;
    QLabel* SendArrow;
    platform::Timer SendTimer;   // 350 ms while sending: the arrow moves
    // The recipient (sending side) and the sender's names (receiving side), out of sight.
    QString SendToEmailBox;
    QString FirstNameBox, LastNameBox, EmailBox;
    QPixmap Dog, Dog1;

    // An entry of either list: the name, " <", the address, ">".
    static QString Entry(const QString& name, const QString& address);
    // An entry back into its name and address: split at its last " <", and it must end with ">"; a name may
    // hold "<" itself.
    static std::optional<QPair<QString, QString>> SplitEntry(const QString& entry);

    void Form_Load();
    void SetMyColor();
    // The sending side for the contact with this address: every other contact to tick.
    bool ShowSending(const QString& recipient);
    void ShowReceiving(const ZorXQENWindows::ReceivedContactsFill& fill);
    // One sent line's outcome: the last one, or a failure, ends the sending.
    void SendOutcome(bool delivered, bool last);
    bool Sending() const { return sending_; }
    // The entries of a list, and the ticked ones, in list order.
    static QStringList Entries(const QListWidget* list);
    static QStringList Ticked(const QListWidget* list);

    void SendBtn_Click();
    void AddBtn_Click();
    void SendTimer_Timer();
    void CancelBtn_Click();
    void Cancel1Btn_Click();
    void picLogo_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFrame* makePanel(const QString& hint, QLabel*& heading, QListWidget*& list, QPushButton*& cancel,
                      const QString& actionText, QPushButton*& action);
    void showPanel(int index);
    static void fill(QListWidget* list, QStringList entries);

    QPointer<ZorEngine> engine_;
    WindowLook look_;
    int shown_ = 0;
    bool sending_ = false;
    int arrowLeft_ = 60;
    bool dogShown_ = true;
};

}  // namespace ZorXQEN
