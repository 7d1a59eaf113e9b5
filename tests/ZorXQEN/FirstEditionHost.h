#pragma once
#include "EditionProfile.h"
#include "ZorEngine.h"

// The host the engine's tests stand for places the control with the first edition's design-time values. Where
// the second edition's defaults differ (the button row, message windows, notices, the mail envelope ...), the
// tests then show what the engine does with those values in either edition; the second edition's own defaults
// are tested with the edition's rows (EditionTest).
inline void placeAsFirstEditionHost(ZorEngine& engine) {
    if (&EditionProfile::current() == &EditionProfile::first()) return;
    const EditionProfile::BagDefaults& d = EditionProfile::first().bagDefaults;
    engine.setHostTCPPortNumber(d.HostTCPPortNumber);
    engine.setHostUDPPortNumber(d.HostUDPPortNumber);
    engine.setCaption(d.Caption);
    engine.setAppName(d.AppName);
    engine.setDeveloperHomePage(d.DeveloperHomePage);
    engine.setUseEmailIndicatorIcon(d.UseEmailIndicatorIcon);
    engine.setShowAgeInREG(d.ShowAgeInREG);
    engine.setHasChatButton(d.HasChatButton);
    engine.setUseMultiSendWindow(d.UseMultiSendWindow);
    engine.setShowControlButtons(d.ShowControlButtons);
    engine.setAllowSearchOtherUsers(d.AllowSearchOtherUsers);
    engine.setPopUpNotify(d.PopUpNotify);
}
