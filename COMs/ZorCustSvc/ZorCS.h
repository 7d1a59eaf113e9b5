#pragma once
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QWidget>

#include "platform/ZorFTP.h"

class FieldArray;

// The customer-service control: a representative's side of help requests from web-page visitors. It owns
// no connection: every line it sends leaves through SendToServerTCP, which its host passes on to the server,
// and every server line for it arrives through ProcessStrIN.
class ZorCS : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 BColor READ BColor WRITE setBColor)
    Q_PROPERTY(quint32 FColor READ FColor WRITE setFColor)
    Q_PROPERTY(QString MyEmailAddress READ MyEmailAddress WRITE setMyEmailAddress)
public:
    // The member's presence, as the messenger numbers it.
    enum Stat { AVAIL = 0, AWAY = 1, DND = 2, OFFLINE = 3 };
    Q_ENUM(Stat)

    explicit ZorCS(QWidget* parent = nullptr);
    ~ZorCS() override;

    QLabel* picHeader;
    QLabel* picQuotesBy;
    QLabel* lblHeader;
    QFrame* frameHeader;
    QLabel* lblInstructions;
    QLabel* imgPerson;
    QLabel* lblUpload;
    QListWidget* List1;
    QLabel* lblStatus;
    platform::ZorFTP ZorFTP1;

    void ProcessStrIN(const QString& strIN);
    void Send2ServerTCP(const QString& str2Send);
    // Opens or refreshes the request window of the visitor on this port (0 to 65535; others open nothing).
    void ShowIncomingCSRequest(const QString& FromName, const QString& ForCompany, const QString& ForGroup,
                               int PortNo, const QString& InitInquiry);
    void SyncMyStat(int MyStat);
    quint32 BColor() const { return bColor_; }
    void setBColor(quint32 color);
    quint32 FColor() const { return fColor_; }
    void setFColor(quint32 color);
    QString MyEmailAddress() const { return myEmailAddress_; }
    void setMyEmailAddress(const QString& address) { myEmailAddress_ = address; }
    void ShowSendMessageForm(const QString& BuddyEmailAddress, const QString& BuddyNickName);
    void SetMyColor();
    void RequestMyGroups();
    // Copies the picture into the pushed-files folder and uploads it; true when it reached the server. The
    // windows close 3 s later; a failure is told in a message box and leaves "MyPic" as it was. A call
    // while an upload is under way does nothing and returns false; that upload tells its own outcome.
    bool UploadMyPic(const QString& picFileName);

    // The values the host stored, remembered as they are, without repainting.
    void ReadProperties(quint32 bColor, quint32 fColor, const QString& myEmailAddress);

    // The size the control keeps, in twips.
    static constexpr int WidthTwips = 2200;
    static constexpr int HeightTwips = 2340;

    void UserControl_Resize();
    void List1_ItemCheck(int Item);
    void lblStatus_Click();
    void lblUpload_Click();
    void imgPerson_Click();

signals:
    void SendToServerTCP(const QString& str2Send);
    void ShowStatusMenu(int MyX, int MyY);
    void ShowSendMsgForm(const QString& BuddyEmailAddress, const QString& BuddyNickName);
    void CustReqWasAnswered(const QString& ByWhichCSRepEmailAddress, const QString& WhichWebClientEmailAddress,
                            int WhichWebClientNumber);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColors();
    void fillGroups(const FieldArray& fields);
    bool uploadFailed(const QString& reason);

    quint32 bColor_ = 0;
    quint32 fColor_ = 0;
    QString myEmailAddress_;
    bool resizing_ = false;
    bool uploading_ = false;   // an upload waits on the server; the picture file is in use
};
