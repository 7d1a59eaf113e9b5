#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "CfxClientSettings.h"
#include "CfxList.h"
#include "CfxRows.h"
#include "FieldArray.h"
#include "platform/Timer.h"
#include "platform/ZorSGridRows.h"
#include "platform/Winsock.h"

class LineCutter;
namespace ZorXQEN {
class frmBCast;
class frmBCastWebPage;
}  // namespace ZorXQEN
class ZorCfxWindows;

// The admin link control: the administration program's one link to the server's administration port. Every
// command is fire-and-forget: its line goes out on the open connection (opened on the spot when there is
// none), and each reply line raises the event of its first field.
class ZorCfx : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool IsInitialized READ IsInitialized WRITE setIsInitialized)
    Q_PROPERTY(bool WaitForReply READ WaitForReply WRITE setWaitForReply)
public:
    enum Priority { HIGH = 0, MEDIUM = 1, LOW = 2 };
    Q_ENUM(Priority)
    enum BCastStyle { AllText = 0, SENDWEB = 1 };
    Q_ENUM(BCastStyle)
    enum TextJustify { LFT = 0, CEN = 1, RGT = 2 };
    Q_ENUM(TextJustify)

    // Without windows the desktop's are used.
    explicit ZorCfx(QWidget* parent = nullptr, std::shared_ptr<ZorCfxWindows> windows = nullptr);
    ~ZorCfx() override;

    bool IsInitialized() const { return isInitialized_; }
    void setIsInitialized(bool on) { isInitialized_ = on; }
    bool WaitForReply() const { return waitForReply_; }
    void setWaitForReply(bool on) { waitForReply_ = on; }

    void ExtractZorFTPFiles(const QString& Text);
    void InitializeMe(const QString& ServerIP, const QString& ServerPort);
    void SendAffiliateSettings(const QString& Name, const QString& Address, const QString& ContactName,
                               const QString& ContacteMailAddress, const QString& PhoneNumber,
                               const QString& FaxNumber, const QString& HomePage, const QString& RegEmailAddress,
                               bool GetsRegEmail, const QString& Password);
    void SendBroadcast(const QString& TheAppName, const QString& TheAffAppNames, const QString& Email,
                       const QString& EmailTrailers, const QString& Keywords, Priority ThePriority,
                       BCastStyle TheStyle, const QString& TTL, const QString& TextSubject, const QString& FromName,
                       const QString& ReturnEmail, const QString& TextMessage, TextJustify Justify,
                       const QString& MoreInfoHTMLLink, const QString& MainHTMLLink, const QString& AdBannerHTMLLink,
                       const QString& AffCompanyName, const QString& AffPassword);
    void SendZorXInterServerInfo(const QString& ZorXServerName, const QString& ZorXServerPass, bool AllowConns);
    // Shows the broadcast as an end user would see it; sends nothing.
    void ViewBroadcast(const QString& TheAppName, const QString& TheAffAppNames, const QString& Email,
                       const QString& EmailTrailers, const QString& Keywords, Priority ThePriority,
                       BCastStyle TheStyle, const QString& TTL, const QString& TextSubject, const QString& FromName,
                       const QString& ReturnEmail, const QString& TextMessage, TextJustify Justify,
                       const QString& MoreInfoHTMLLink, const QString& MainHTMLLink, const QString& AdBannerHTMLLink,
                       const QString& AffCompanyName, const QString& AffPassword);
    void SendGetBCastHist();
    void SendGetAllUsers();
    void SendSysLogInstr(bool EnableIt, const QString& PurgeTimeInDays);
    void SendCheckEmailServerConnection();
    // StationBuddyArray: (1, i) e-mail address and (2, i) nickname of station buddy i.
    void SendZorHintMateSettings(bool IncludeHintMate, const QString& HintMateEmailAddress,
                                 const QString& HintMateNickName, int NStationBuddys,
                                 const CfxRows& StationBuddyArray);
    void SendGetStats();
    void SendAddInterServer(const QString& ZorXServerIP, const QString& ZorXServerPassword);
    void SendRemoveInterServer(const QString& ZorXServerIP, const QString& ZorXServerPassword);
    void SendSrchMsgRequest(const QString& SendersEmail, const QString& RecipEmail, const QString& MsgLike,
                            const QString& StartDate, const QString& EndDate, bool Is24HRReq);
    void SendTestEmail(const QString& ToEmail, const QString& FromEmail, const QString& FromName,
                       const QString& Subject, const QString& Body);
    // CoGrpArray: (1, i) company and (2, i) group of pair i.
    void SendCustomerServiceGroups(int NGrps, const CfxRows& CoGrpArray);
    void SendGetPassword(const QString& TheEmail);
    void SendEmailServerSettings(bool WirelessEnabled, const QString& EmailServerIP, const QString& UserNameDumpAcct,
                                 const QString& PasswordDumpAcct, const QString& EmailTrailer, bool AllowInvitations);
    void SendLogOn(const QString& TheAppName, const QString& ThePassword);
    void SendLogOff();
    void DoTheDataIn(const QString& Text);
    // Whether the line was taken for sending. With the connection open it goes out 100 ms later; otherwise once
    // the connection is made (a failure to connect within 4 s drops it, with the "Unable to Connect" box when
    // WaitForReply was set). The caller supplies the line feed.
    bool SendToServerTCP(const QString& RemoteIPAddress, const QString& RemotePortNumber,
                         const QString& StringToServer);
    // Whether the connection to that host and port is open now; if not, an attempt is made (or the one under
    // way to the same place goes on), and it ends in the connection or in the failure above.
    bool ConnectToServer(const QString& RemoteIPAddress, int RemotePortNumber);
    bool CheckConnectionToNetwork();
    void SendUserWebPageInfo(bool IsEnabled);
    void SendGenColoring(const QString& BordersVisible, const QString& BorderInner, const QString& BorderOuter,
                         const QString& BackColor, const QString& WaitingColor, const QString& OffLineColor,
                         const QString& OnlineColor, const QString& CaptionColor, const QString& CaptionText,
                         const QString& CaptionBoldYN, const QString& CaptionFont, const QString& CaptionItalicYN,
                         const QString& CaptionSize, const QString& CaptionUnderlineYN);
    // OtherSets: elements 1 to 30.
    void SendGeneralProperties(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                               bool HasWirelessDelivery, bool ShowEmailSectionInPreferences, bool ShowProfileSection,
                               bool UseMultiSendWindow, bool ShowUserNameSearchOnly,
                               const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                               bool IncludeQuickPage, const CfxList& OtherSets);
    void SendSetKeywords(const QString& Email, const QString& Keywords);

    // The form a listener keeps the rows of a multi-line reply in (BHIST, MSGSRCH, USERS, ZORIS_ME2S, ZORIS_S2ME):
    // the cells of each row made once from its line (its columns are fields 3 on) with the maker given, and kept
    // so until the reply's event hands them over (CfxRows::takeRow). A long list then reaches its grid without
    // another copy, and what the form leaves out (a password) is never kept. Without a form a row's cells are its
    // columns as they came.
    using RowForm = std::function<CfxRows::Row(const FieldArray& line, platform::ZorSGridRows::Maker& maker)>;
    void setRowForm(QStringView word, RowForm form);

    // The control's "Message from Server" box with a text of the program's own: the program shows its short
    // messages in the same box.
    void ShowMsgBox(const QString& text);

    // The preview windows while they are open.
    ZorXQEN::frmBCast* BCastPreview() const;
    ZorXQEN::frmBCastWebPage* BCastWebPagePreview() const;

    platform::Winsock IPPort1;   // the administration connection
    platform::Winsock UDPPort3;  // only tells this computer's address
    platform::Timer tmrConnect;  // ends a connection attempt that has not succeeded in 4 s
    platform::Timer tmrReplies;  // frees a multi-line reply that stopped coming before its last row

signals:
    void RcvdGraphicFileNames(const CfxList& GFNames);
    void RcvdLogOnResponse(bool Success);
    void RcvdCheckEmailServerConnection(bool IsGood);   // the server's reply to this is not known; never raised
    void RcvdStats(const QString& TheAppName, const QString& TotalUsers, const QString& TotalOnline,
                   const QString& TotalOnlineLast24HR);
    void RcvdMSGFromServer(const QString& TheMessage);  // never raised: a message shows in the control's box
    void RcvdEmailServerSettings(bool WirelessEnabled, const QString& EmailServerIP, const QString& UserNameDumpAcct,
                                 const QString& PasswordDumpAcct, const QString& EmailTrailer, bool AllowInvitations);
    void RcvdUserPageSettings(bool IsEnabled, const CfxList& OtherSettings);
    void RcvdAffiliateSettings(const QString& Name, const QString& Address, const QString& ContactName,
                               const QString& ContacteMailAddress, const QString& PhoneNumber,
                               const QString& FaxNumber, const QString& HomePage, const QString& RegEmailAddress,
                               bool GetsRegEmail, const QString& HasMediaPlayerYN, const QString& ControlsFooterYN,
                               const QString& ControlsStockURLYN);
    void RcvdBCastHistory(const QString& NumberOfBCasts, const CfxRows& BCastArray);
    void RcvdMsgSrchResults(const QString& NumberOfMessages, const CfxRows& MsgArray);
    void RcvdSysLogInstr(bool EnableLogging, const QString& PurgeTimeInDays);
    void RcvdAllUsers(const QString& NumberOfUsers, const CfxRows& UserArray);
    void RcvdZorHintMateInfo(bool IsEnabled, const QString& HintMateEmail, const QString& HintMateNickName,
                             int NStationBuddys, const CfxRows& StationBudArray);
    void RcvdClientSettings(const CfxClientSettings& Settings);
    void RcvdGenColor(const QString& BordersVisible, const QString& BorderInner, const QString& BorderOuter,
                      const QString& BackColor, const QString& WaitingColor, const QString& OffLineColor,
                      const QString& OnlineColor, const QString& CaptionColor, const QString& CaptionText,
                      const QString& CaptionBoldYN, const QString& CaptionFont, const QString& CaptionItalicYN,
                      const QString& CaptionSize, const QString& CaptionUnderlineYN);
    void RcvdGeneralProperties(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                               bool HasWirelessDelivery, bool ShowEmailSectionInPreferences, bool ShowProfileSection,
                               bool UseMultiSendWindow, bool ShowUserNameSearchOnly,
                               const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                               bool IncludeQuickPage, const CfxList& OtherSets);
    // Every line as it came, before anything else; it can hold users' passwords, so it is never logged.
    void RcvdTextFromServer(const QString& Text);
    void PromptForAffiliateInfo();
    void RcvdCustomerServiceGroups(int NGrps, const CfxRows& CoGrpArray);
    void RcvdZorXInterServerInfo(const QString& ZorXServerName, const QString& ZorXServerPassword, bool AllowCons);
    void RcvdMe2Servers(const QString& NMe2Servers, const CfxRows& Me2Servers);
    void RcvdServers2Me(const QString& NServers2Me, const CfxRows& Servers2Me);
    void RcvdZORISOutGoingConnectionResults(const QString& RemoteIP, const QString& RemoteName, bool IsAuthed,
                                            const QString& NonConnReason);
    void RcvdPeopleListGroups(int NGroups, const CfxList& Grps);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A line on its way: taken by SendToServerTCP, waiting for the connection or for the pause before it goes.
    struct Outgoing {
        QString line;
        bool waitForReply;   // as it was when the command was given
    };
    void sendCommand(const QString& line);
    bool connectTo(const QString& host, int port, bool waitForReply);
    void sendAfterPause(const Outgoing& out);
    void IPPort1_Connect();
    void IPPort1_Error();
    void IPPort1_DataArrival();
    void tmrConnect_Timer();
    void tmrReplies_Timer();
    // The rows of every multi-line reply not yet complete go: the connection they came on is gone.
    void freeUnfinishedReplies();
    void attemptFailed();
    void closeLink();
    void showWaiting();
    // When the lines handled in this turn of the event loop came: the clock read once a turn rather than once a
    // row of a long list (a turn takes milliseconds, a reply falls silent after minutes).
    qint64 lineMs();

    friend struct CfxReplyRows;
    qint64 lineMs_ = -1;   // none read in this turn yet
    std::ptrdiff_t lastWord_ = -1;   // where the reply word of the line before stands in the table of words
    std::array<RowForm, 5> rowForms_;   // by reply word, in the order of the link's table of them
    std::array<platform::ZorSGridRows::Maker, 5> rowMakers_;   // the texts each word's rows are made in
    std::shared_ptr<ZorCfxWindows> windows_;
    bool isInitialized_ = false;
    bool waitForReply_ = false;
    std::unique_ptr<LineCutter> cutter_;   // one per connection: cleared whenever the connection is closed or replaced
    quint64 connection_ = 0;       // which connection a pending line belongs to
    bool attempting_ = false;      // a connection attempt is under way
    bool attemptWaits_ = false;    // a command of the attempt wants its failure shown
    QList<Outgoing> waiting_;      // lines of the attempt under way
    QPointer<ZorXQEN::frmBCast> bcast_;
    QPointer<ZorXQEN::frmBCastWebPage> bcastWeb_;
};
