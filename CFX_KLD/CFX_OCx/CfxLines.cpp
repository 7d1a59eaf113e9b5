/*
 * Builds the text line for each administrator command from typed values. Booleans, enumerations
 * and counted tables are first turned into texts, then one helper joins the texts in field order
 * and closes the line. Nothing is kept between calls and nothing is sent from here: ZorCfx passes
 * the finished line to its connection. A value is known only by its position, so one with nothing
 * to say still goes as an empty text.
 */
#include "CfxLines.h"

#include <QStringList>

#include "ZorWire.h"
#include "modZorCfxCtl.h"

namespace CfxLines {

namespace {

// The word, then the values joined by "|", then the closing bars and the line feed. Most lines end their last
// value with its own "|" before "|||", which makes four bars; the others close with three.
QString line(const QString& word, const QStringList& values, const char* closing) {
    // USERS with the values "a" and "b" and three bars gives "USERS|a|b|||" and a line feed. Each
    // value is converted before its separator is added; converting the joined line would change
    // the separators too.
    QString s = word;
    for (const QString& v : values) s += u'|' + ZorWire::FieldText(v);
    return s + QLatin1String(closing) + u'\n';
}
constexpr const char* Four = "||||";
constexpr const char* Three = "|||";

// The commands spell Booleans differently, so these three are not interchangeable: "1" or "0" for
// ZORIS_INFO, ZOR_EMLSVR and CREATE_USER_PAGE, "True" or "False" for SYSLOG and MSGSRCH, capitals
// for GENPROPS. AFFSETS writes its own "Y" or "N".
QString digits(bool b) { return b ? "1" : "0"; }
QString words(bool b) { return b ? "True" : "False"; }
QString capitalWords(bool b) { return b ? "TRUE" : "FALSE"; }

// The count, then (1, i) and (2, i) for each pair.
QStringList countedPairs(int n, const CfxRows& table) {
    // With n = 2 the values are "2", then cells (1, 1), (2, 1), (1, 2) and (2, 2). The count is
    // written as given, and a row the table lacks still adds two empty values, so count and pairs
    // agree for any n from 0 up.
    QStringList values{QString::number(n)};
    for (int i = 1; i <= n; ++i) values << table(1, i) << table(2, i);
    return values;
}

}  // namespace

QString PriorityWord(ZorCfx::Priority p) {
    switch (p) {
    case ZorCfx::HIGH: return "HIGH";
    case ZorCfx::MEDIUM: return "MEDIUM";
    case ZorCfx::LOW: return "LOW";
    }
    // Reached only by a value outside the enumeration; the field then goes out empty and the later
    // ones keep their places.
    return QString();
}

// Any style other than these two gives an empty word, not an error.
QString StyleWord(ZorCfx::BCastStyle s) { return s == ZorCfx::SENDWEB ? "SENDWEB" : s == ZorCfx::AllText ? "ALLTEXT" : ""; }

QString JustifyWord(ZorCfx::TextJustify j) {
    switch (j) {
    case ZorCfx::LFT: return "LEFT";
    case ZorCfx::CEN: return "CENTER";
    case ZorCfx::RGT: return "RIGHT";
    }
    return QString();
}

QString AFFSETS(const QString& TheAppName, const QString& Password, const QString& Name, const QString& Address,
                const QString& ContactName, const QString& ContacteMailAddress, const QString& PhoneNumber,
                const QString& FaxNumber, const QString& HomePage, const QString& RegEmailAddress,
                bool GetsRegEmail) {
    // The password follows the application name here, although SendAffiliateSettings takes it as
    // its last argument.
    return line("AFFSETS", {TheAppName, Password, Name, Address, ContactName, ContacteMailAddress, PhoneNumber,
                            FaxNumber, HomePage, RegEmailAddress, GetsRegEmail ? "Y" : "N"},
                Four);
}

QString BCAST(const QString& TheAppName, const QString& TheAffAppNames, const QString& Email,
              const QString& EmailTrailers, const QString& Keywords, ZorCfx::Priority ThePriority,
              ZorCfx::BCastStyle TheStyle, const QString& TTL, const QString& TextSubject, const QString& FromName,
              const QString& ReturnEmail, const QString& TextMessage, ZorCfx::TextJustify Justify,
              const QString& MoreInfoHTMLLink, const QString& MainHTMLLink, const QString& AdBannerHTMLLink,
              const QString& AffCompanyName, const QString& AffPassword) {
    // The capitals are made once because the name goes out twice, as value 1 and again as value
    // 27, just before the password.
    const QString app = TheAppName.toUpper();
    // The empty texts hold values 3 to 6 and 10 to 13; dropping one would shift everything after
    // it. The message must be encoded before line() sees it, since line() turns line breaks into
    // blanks and they could not be recovered afterwards. The "More Info : " caption is a fixed
    // value between the two links.
    return line("BCAST",
                {app, TheAffAppNames, "", "", "", "", Email, EmailTrailers, Keywords, "", "", "", "",
                 PriorityWord(ThePriority), StyleWord(TheStyle), TTL, TextSubject, FromName, ReturnEmail,
                 modZorCfxCtl::EncodeLineBreaks(TextMessage), JustifyWord(Justify), MoreInfoHTMLLink, "More Info : ",
                 MainHTMLLink, AdBannerHTMLLink, AffCompanyName, app, AffPassword},
                Four);
}

QString ZORIS_INFO(const QString& ZorXServerName, const QString& ZorXServerPass, bool AllowConns) {
    return line("ZORIS_INFO", {ZorXServerName, ZorXServerPass, digits(AllowConns)}, Three);
}

QString BHIST(const QString& TheAppName, const QString& ThePassword) {
    return line("BHIST", {TheAppName, ThePassword}, Three);
}

QString USERS(const QString& TheAppName, const QString& ThePassword) {
    return line("USERS", {TheAppName, ThePassword}, Three);
}

QString SYSLOG(bool EnableIt, const QString& PurgeTimeInDays) {
    return line("SYSLOG", {words(EnableIt), PurgeTimeInDays}, Three);
}

QString CHK_EMLSVR(const QString& TheAppName, const QString& ThePassword) {
    return line("CHK_EMLSVR", {TheAppName, ThePassword}, Three);
}

QString ZORHINTMATE(const QString& TheAppName, bool IncludeHintMate, const QString& HintMateEmailAddress,
                    const QString& HintMateNickName, int NStationBuddys, const CfxRows& StationBuddyArray) {
    // Without a hint mate both the address and the nickname go as "N/A", whatever was passed; the
    // reply handler in ZorCfx tests for the same word. The buddies are sent in either case, with
    // their count as value 4.
    return line("ZORHINTMATE",
                QStringList{TheAppName, IncludeHintMate ? HintMateEmailAddress : "N/A",
                            IncludeHintMate ? HintMateNickName : "N/A"} +
                    countedPairs(NStationBuddys, StationBuddyArray),
                Four);
}

QString STATS(const QString& TheAppName, const QString& ThePassword) {
    return line("STATS", {TheAppName, ThePassword}, Three);
}

QString ZORIS_ADD(const QString& ZorXServerIP, const QString& ZorXServerPassword) {
    return line("ZORIS_ADD", {ZorXServerIP, ZorXServerPassword}, Three);
}

QString ZORIS_RMV(const QString& ZorXServerIP, const QString& ZorXServerPassword) {
    return line("ZORIS_RMV", {ZorXServerIP, ZorXServerPassword}, Three);
}

QString MSGSRCH(const QString& SendersEmail, const QString& RecipEmail, const QString& MsgLike,
                const QString& StartDate, const QString& EndDate, bool Is24HRReq) {
    return line("MSGSRCH", {SendersEmail, RecipEmail, MsgLike, StartDate, EndDate, words(Is24HRReq)}, Four);
}

QString TEST_EMAIL(const QString& ToEmail, const QString& FromEmail, const QString& FromName, const QString& Subject,
                   const QString& Body) {
    return line("TEST_EMAIL", {ToEmail, FromEmail, FromName, Subject, Body}, Three);
}

QString CSCOGRPS(int NGrps, const CfxRows& CoGrpArray) {
    return line("CSCOGRPS", countedPairs(NGrps, CoGrpArray), Four);
}

QString GETPSWD(const QString& TheEmail, const QString& TheAppName, const QString& ThePassword) {
    // Unlike in the other requests, the address comes before the application name and password.
    return line("GETPSWD", {TheEmail, TheAppName, ThePassword}, Three);
}

QString ZOR_EMLSVR(bool WirelessEnabled, const QString& EmailServerIP, const QString& UserNameDumpAcct,
                   const QString& PasswordDumpAcct, const QString& EmailTrailer, bool AllowInvitations) {
    // Trimming comes before line() converts the texts, so a line break at either end is removed
    // instead of becoming a blank. The password is trimmed too, so blanks at its ends are not
    // sent.
    return line("ZOR_EMLSVR",
                {digits(WirelessEnabled), EmailServerIP.trimmed(), UserNameDumpAcct.trimmed(),
                 PasswordDumpAcct.trimmed(), EmailTrailer.trimmed(), digits(AllowInvitations)},
                "|||");
}

QString LOGON(const QString& TheAppName, const QString& ThePassword, const QString& ServerIP) {
    return line("LOGON", {TheAppName, ThePassword, ServerIP}, Three);
}

QString CREATE_USER_PAGE(bool IsEnabled) { return line("CREATE_USER_PAGE", {digits(IsEnabled)}, Three); }

// The list is sent as it comes, without a check of its length; SendGenColoring supplies the
// fourteen values in order.
QString GENCOLOR(const QStringList& fourteenValues) { return line("GENCOLOR", fourteenValues, Four); }

QString GENPROPS(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled, bool HasWirelessDelivery,
                 bool ShowEmailSectionInPreferences, bool ShowProfileSection, bool UseMultiSendWindow,
                 bool ShowUserNameSearchOnly, const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                 bool IncludeQuickPage, const CfxList& OtherSets) {
    // These eleven values have fixed places: the menu style is field 2 of the line and the last
    // switch field 12, the word itself being field 1.
    QStringList values{MenuStyle,
                       capitalWords(ShowChangeUser),
                       capitalWords(BroadcastsEnabled),
                       capitalWords(HasWirelessDelivery),
                       capitalWords(ShowEmailSectionInPreferences),
                       capitalWords(ShowProfileSection),
                       capitalWords(UseMultiSendWindow),
                       capitalWords(ShowUserNameSearchOnly),
                       UserNameSearchOnlyEmailTrailer,
                       capitalWords(ShowHeaderGIF),
                       capitalWords(IncludeQuickPage)};
    // Elements 1 to 30 are sent even when the list is shorter, since an unset index reads as
    // empty; the line thus has 41 values every time. Element 0 and those above 30 are not sent.
    for (int i = 1; i <= 30; ++i) values << OtherSets[i];
    return line("GENPROPS", values, Four);
}

QString SETKYWDS(const QString& Email, const QString& Keywords) {
    return line("SETKYWDS", {Email, Keywords}, Three);
}

}  // namespace CfxLines
