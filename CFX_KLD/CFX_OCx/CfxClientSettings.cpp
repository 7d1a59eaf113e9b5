/*
 * Stores one setting by its number: two numbers go to Booleans, the others through a table of
 * member pointers, and the CLNTSETS handler calls it for k from 1 to 39 with field k + 1 of the
 * line.
 */
#include "CfxClientSettings.h"

#include <array>

void CfxClientSettings::set(int k, const QString& text) {
    // The index is the value's number, so the entries must stay in the reply's order: 2 is
    // SrchURL, 12 is LogonPopUpURL, 39 is UseNBWxASP. The null entries at 1 and 11 hold the places
    // of the two Booleans.
    const std::array<QString CfxClientSettings::*, 40> texts = {
        nullptr, nullptr, &CfxClientSettings::SrchURL, &CfxClientSettings::TextForSrchURL,
        &CfxClientSettings::ClntHeaderURL, &CfxClientSettings::BCastLogoURL, &CfxClientSettings::SBarText,
        &CfxClientSettings::SBarURL, &CfxClientSettings::SBarStartColor, &CfxClientSettings::SBarEndColor,
        &CfxClientSettings::SysDelivName, nullptr, &CfxClientSettings::LogonPopUpURL,
        &CfxClientSettings::EnableFirstTime, &CfxClientSettings::FstTimeMsg, &CfxClientSettings::TheAppName,
        &CfxClientSettings::EmailInviteNote, &CfxClientSettings::EmailHTMLLink, &CfxClientSettings::EnforceAuth,
        &CfxClientSettings::SystemLogoURL, &CfxClientSettings::HelpURL, &CfxClientSettings::IncludeNews,
        &CfxClientSettings::NewsURL, &CfxClientSettings::ShowMediaPlayer, &CfxClientSettings::Channel1StreamURL,
        &CfxClientSettings::Channel2StreamURL, &CfxClientSettings::Channel3StreamURL,
        &CfxClientSettings::LaunchChannel, &CfxClientSettings::Channel1HomePageURL,
        &CfxClientSettings::Channel2HomePageURL, &CfxClientSettings::Channel3HomePageURL,
        &CfxClientSettings::Channel1TextCaption, &CfxClientSettings::Channel2TextCaption,
        &CfxClientSettings::Channel3TextCaption, &CfxClientSettings::FooterURL, &CfxClientSettings::StockAdURL,
        &CfxClientSettings::SidebarLeader, &CfxClientSettings::BaseNBWxAdURL, &CfxClientSettings::NBWxMoreInfoLink,
        &CfxClientSettings::UseNBWxASP,
    };
    // The Booleans come first because their table entries are null and must not be written
    // through. Numbers below 1 or above 39 change nothing, and "y" in lower case reads as off.
    if (k == 1) IncludeSearchURL = text == "1" || text == "Y";
    else if (k == 11) EnableLogonPopUpURL = text == "1" || text == "Y";
    else if (k > 1 && k < int(texts.size())) this->*texts[k] = text;
}
