#pragma once
#include <QString>

// The client settings the server holds for every messenger, as its "CLNTSETS" reply gives them, in that order.
struct CfxClientSettings {
    bool IncludeSearchURL = false;
    QString SrchURL, TextForSrchURL, ClntHeaderURL, BCastLogoURL, SBarText, SBarURL, SBarStartColor, SBarEndColor,
        SysDelivName;
    bool EnableLogonPopUpURL = false;
    QString LogonPopUpURL, EnableFirstTime, FstTimeMsg, TheAppName, EmailInviteNote, EmailHTMLLink, EnforceAuth,
        SystemLogoURL, HelpURL, IncludeNews, NewsURL, ShowMediaPlayer, Channel1StreamURL, Channel2StreamURL,
        Channel3StreamURL, LaunchChannel, Channel1HomePageURL, Channel2HomePageURL, Channel3HomePageURL,
        Channel1TextCaption, Channel2TextCaption, Channel3TextCaption, FooterURL, StockAdURL, SidebarLeader,
        BaseNBWxAdURL, NBWxMoreInfoLink, UseNBWxASP;

    // Value k (1 to 39) from its text: the two switches are on for "1" or "Y".
    void set(int k, const QString& text);
    bool operator==(const CfxClientSettings& other) const = default;
};
