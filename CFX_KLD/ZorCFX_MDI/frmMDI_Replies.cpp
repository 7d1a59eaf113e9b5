/*
 * Passes the link control's replies on to the settings window's pages. connectReplies ties nine of
 * the control's signals to members here, and each member takes a fill guard on Main and then hands
 * the values to the Main member that writes the page. Nothing is converted or checked on the way.
 * A handler in the settings window can ask Filling() and ignore changes that a reply makes, as
 * btnLogOn_Click does. Neither ZorCfx1 nor Main is tested for null, so the control must exist
 * before the connecting and the settings window before the first reply.
 */
#include "ZorCfxCtl/ZorCfx.h"
#include "frmMDI.h"
#include "frmMain.h"

// Call this once only: these are plain connections, so a second call would make each reply fill
// its page twice. The member pointers are checked when compiling, so a signal whose parameters no
// longer fit its member fails the build.
void frmMDI::connectReplies() {
    connect(ZorCfx1, &ZorCfx::RcvdClientSettings, this, &frmMDI::ZorCfx1_RcvdClientSettings);
    connect(ZorCfx1, &ZorCfx::RcvdGeneralProperties, this, &frmMDI::ZorCfx1_RcvdGeneralProperties);
    connect(ZorCfx1, &ZorCfx::RcvdGenColor, this, &frmMDI::ZorCfx1_RcvdGenColor);
    connect(ZorCfx1, &ZorCfx::RcvdGraphicFileNames, this, &frmMDI::ZorCfx1_RcvdGraphicFileNames);
    connect(ZorCfx1, &ZorCfx::RcvdAffiliateSettings, this, &frmMDI::ZorCfx1_RcvdAffiliateSettings);
    connect(ZorCfx1, &ZorCfx::PromptForAffiliateInfo, this, &frmMDI::ZorCfx1_PromptForAffiliateInfo);
    connect(ZorCfx1, &ZorCfx::RcvdEmailServerSettings, this, &frmMDI::ZorCfx1_RcvdEmailServerSettings);
    connect(ZorCfx1, &ZorCfx::RcvdZorHintMateInfo, this, &frmMDI::ZorCfx1_RcvdZorHintMateInfo);
    connect(ZorCfx1, &ZorCfx::RcvdBCastHistory, this, &frmMDI::ZorCfx1_RcvdBCastHistory);
}

void frmMDI::ZorCfx1_RcvdClientSettings(const CfxClientSettings& Settings) {
    // The guard needs a name. An unnamed one would be destroyed at the end of its own line, before
    // the fill begins, while this one holds until the member returns, even by an exception.
    frmMain::FillGuard guard(*Main);
    Main->RcvdClientSettings(Settings);
}

void frmMDI::ZorCfx1_RcvdGeneralProperties(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                           bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                           bool ShowProfileSection, bool UseMultiSendWindow,
                                           bool ShowUserNameSearchOnly, const QString& UserNameSearchOnlyEmailTrailer,
                                           bool ShowHeaderGIF, bool IncludeQuickPage, const CfxList& OtherSets) {
    frmMain::FillGuard guard(*Main);
    // The values go by position, with seven bools in a row, so two that change places still
    // compile and fill the wrong boxes.
    Main->RcvdGeneralProperties(MenuStyle, ShowChangeUser, BroadcastsEnabled, HasWirelessDelivery,
                                ShowEmailSectionInPreferences, ShowProfileSection, UseMultiSendWindow,
                                ShowUserNameSearchOnly, UserNameSearchOnlyEmailTrailer, ShowHeaderGIF,
                                IncludeQuickPage, OtherSets);
}

// All fourteen values are strings, the YN flags and the caption size included, and reach the page
// as the server's text.
void frmMDI::ZorCfx1_RcvdGenColor(const QString& BordersVisible, const QString& BorderInner,
                                  const QString& BorderOuter, const QString& BackColor, const QString& WaitingColor,
                                  const QString& OffLineColor, const QString& OnlineColor, const QString& CaptionColor,
                                  const QString& CaptionText, const QString& CaptionBoldYN, const QString& CaptionFont,
                                  const QString& CaptionItalicYN, const QString& CaptionSize,
                                  const QString& CaptionUnderlineYN) {
    frmMain::FillGuard guard(*Main);
    Main->RcvdGenColor(BordersVisible, BorderInner, BorderOuter, BackColor, WaitingColor, OffLineColor, OnlineColor,
                       CaptionColor, CaptionText, CaptionBoldYN, CaptionFont, CaptionItalicYN, CaptionSize,
                       CaptionUnderlineYN);
}

void frmMDI::ZorCfx1_RcvdGraphicFileNames(const CfxList& GFNames) {
    frmMain::FillGuard guard(*Main);
    Main->RcvdGraphicFileNames(GFNames);
}

// The last four values, a bool and three YN strings, have no names because they stop here; the
// settings window takes only the first eight.
void frmMDI::ZorCfx1_RcvdAffiliateSettings(const QString& Name, const QString& Address, const QString& ContactName,
                                           const QString& ContacteMailAddress, const QString& PhoneNumber,
                                           const QString& FaxNumber, const QString& HomePage,
                                           const QString& RegEmailAddress, bool, const QString&, const QString&,
                                           const QString&) {
    frmMain::FillGuard guard(*Main);
    Main->RcvdAffiliateSettings(Name, Address, ContactName, ContacteMailAddress, PhoneNumber, FaxNumber, HomePage,
                                RegEmailAddress);
}

void frmMDI::ZorCfx1_PromptForAffiliateInfo() {
    // The signal brings no values, but what Main changes on its page in answer still counts as a
    // fill.
    frmMain::FillGuard guard(*Main);
    Main->PromptForAffiliateInfo();
}

void frmMDI::ZorCfx1_RcvdEmailServerSettings(bool WirelessEnabled, const QString& EmailServerIP,
                                             const QString& UserNameDumpAcct, const QString& PasswordDumpAcct,
                                             const QString& EmailTrailer, bool AllowInvitations) {
    frmMain::FillGuard guard(*Main);
    Main->RcvdEmailServerSettings(WirelessEnabled, EmailServerIP, UserNameDumpAcct, PasswordDumpAcct, EmailTrailer,
                                  AllowInvitations);
}

void frmMDI::ZorCfx1_RcvdZorHintMateInfo(bool IsEnabled, const QString& HintMateEmail,
                                         const QString& HintMateNickName, int NStationBuddys,
                                         const CfxRows& StationBudArray) {
    frmMain::FillGuard guard(*Main);
    // The count travels beside the rows and is not compared with them here.
    Main->RcvdZorHintMateInfo(IsEnabled, HintMateEmail, HintMateNickName, NStationBuddys, StationBudArray);
}

void frmMDI::ZorCfx1_RcvdBCastHistory(const QString& NumberOfBCasts, const CfxRows& BCastArray) {
    frmMain::FillGuard guard(*Main);
    // Here the count is text, again passed on without a comparison with the rows.
    Main->RcvdBCastHistory(NumberOfBCasts, BCastArray);
}
