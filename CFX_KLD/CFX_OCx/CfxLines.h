/*
 * Declares functions that turn a command's arguments into the one line ZorCfx sends. They work
 * from their arguments alone, so a caller must supply the application name and password itself;
 * ZorCfx takes them from the state that SendLogOn fills for requests such as USERS and STATS. None
 * of them reports an error: odd values are written out as they are or as empty fields.
 */
#pragma once
#include <QString>

#include "CfxList.h"
#include "CfxRows.h"
#include "ZorCfx.h"

// The administrator command lines, one builder per command word, each returning the whole line with its
// closing bars and line feed. Every value goes through ZorWire::FieldText, so no value can add a field or
// end the line ("|" becomes "¦", CR and LF blanks); the broadcast text is encoded first.
namespace CfxLines {

QString AFFSETS(const QString& TheAppName, const QString& Password, const QString& Name, const QString& Address,
                const QString& ContactName, const QString& ContacteMailAddress, const QString& PhoneNumber,
                const QString& FaxNumber, const QString& HomePage, const QString& RegEmailAddress,
                bool GetsRegEmail);
// TheAppName is sent in capitals whatever its case; TheAffAppNames is not changed.
// MoreInfoHTMLLink is sent with a fixed caption that the caller cannot set.
QString BCAST(const QString& TheAppName, const QString& TheAffAppNames, const QString& Email,
              const QString& EmailTrailers, const QString& Keywords, ZorCfx::Priority ThePriority,
              ZorCfx::BCastStyle TheStyle, const QString& TTL, const QString& TextSubject, const QString& FromName,
              const QString& ReturnEmail, const QString& TextMessage, ZorCfx::TextJustify Justify,
              const QString& MoreInfoHTMLLink, const QString& MainHTMLLink, const QString& AdBannerHTMLLink,
              const QString& AffCompanyName, const QString& AffPassword);
QString ZORIS_INFO(const QString& ZorXServerName, const QString& ZorXServerPass, bool AllowConns);
QString BHIST(const QString& TheAppName, const QString& ThePassword);
QString USERS(const QString& TheAppName, const QString& ThePassword);
// PurgeTimeInDays is text and is not checked to be a number.
QString SYSLOG(bool EnableIt, const QString& PurgeTimeInDays);
QString CHK_EMLSVR(const QString& TheAppName, const QString& ThePassword);
// NStationBuddys, not the table's own row count, decides how many rows are read: rows 1 to that
// number, with the pair in columns 1 and 2.
QString ZORHINTMATE(const QString& TheAppName, bool IncludeHintMate, const QString& HintMateEmailAddress,
                    const QString& HintMateNickName, int NStationBuddys, const CfxRows& StationBuddyArray);
QString STATS(const QString& TheAppName, const QString& ThePassword);
QString ZORIS_ADD(const QString& ZorXServerIP, const QString& ZorXServerPassword);
QString ZORIS_RMV(const QString& ZorXServerIP, const QString& ZorXServerPassword);
// The dates are sent as given, so the caller must already have them in the form the server reads.
QString MSGSRCH(const QString& SendersEmail, const QString& RecipEmail, const QString& MsgLike,
                const QString& StartDate, const QString& EndDate, bool Is24HRReq);
QString TEST_EMAIL(const QString& ToEmail, const QString& FromEmail, const QString& FromName, const QString& Subject,
                   const QString& Body);
// NGrps must cover the rows to be sent: rows above it are left out without notice, and 0 sends the
// count alone.
QString CSCOGRPS(int NGrps, const CfxRows& CoGrpArray);
QString GETPSWD(const QString& TheEmail, const QString& TheAppName, const QString& ThePassword);
// The four texts lose blanks at their ends; the two switches go first and last.
QString ZOR_EMLSVR(bool WirelessEnabled, const QString& EmailServerIP, const QString& UserNameDumpAcct,
                   const QString& PasswordDumpAcct, const QString& EmailTrailer, bool AllowInvitations);
QString LOGON(const QString& TheAppName, const QString& ThePassword, const QString& ServerIP);
QString CREATE_USER_PAGE(bool IsEnabled);
// The caller must pass exactly fourteen values in field order, because a shorter or longer list is
// not refused.
QString GENCOLOR(const QStringList& fourteenValues);
// OtherSets is read from index 1, which is how CfxList::from fills a list by default.
QString GENPROPS(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled, bool HasWirelessDelivery,
                 bool ShowEmailSectionInPreferences, bool ShowProfileSection, bool UseMultiSendWindow,
                 bool ShowUserNameSearchOnly, const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                 bool IncludeQuickPage, const CfxList& OtherSets);
QString SETKYWDS(const QString& Email, const QString& Keywords);

// The words the lines carry for the enumerations.
QString PriorityWord(ZorCfx::Priority p);
// Only SENDWEB and AllText have a word; other values give an empty text.
QString StyleWord(ZorCfx::BCastStyle s);
QString JustifyWord(ZorCfx::TextJustify j);

}  // namespace CfxLines
