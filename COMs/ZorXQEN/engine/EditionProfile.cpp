#include "EditionProfile.h"

#include "EngineBuildValues.h"
#include "modZorSock.h"

namespace {
EditionProfile makeFirst() {
    EditionProfile p;
    p.libraryName = "ZorXQEN";

    // The control's face: its persisted properties and their defaults.

    // Start, registration and log-on.

    // Pushed settings, appearance, layout, status and menus.

    // Preferences and the other windows.

    // Contacts, messages, the tray, and the features the edition does not have.

    return p;
}

EditionProfile makeSecond() {
    EditionProfile p = makeFirst();
    p.libraryName = "Ombrix";

    // The control's face: its persisted properties and their defaults.
    p.bagDefaults = {.HostTCPPortNumber = 1961,
                     .HostUDPPortNumber = 1960,
                     .Caption = "Contacts",
                     .AppName = "ZA-VI",
                     .DeveloperHomePage = ZOR_MAKER_HOME_PAGE,
                     .UseEmailIndicatorIcon = false,
                     .ShowAgeInREG = false,
                     .HasChatButton = false,
                     .UseMultiSendWindow = true,
                     .ShowControlButtons = false,
                     .AllowSearchOtherUsers = true,
                     .PopUpNotify = false};
    p.bagMsgBlinkDefaultsToMsg = false;
    p.bagStepsOnTheirOwn = true;
    p.bagDropsRemovedPictures = true;
    p.bagHasProfileKeywordsCaption = false;
    p.dropTargetAlwaysParked = true;

    // Start, registration and log-on.
    // The build's utility program, as program=.extension (empty: none).
    const QString fileType = QStringLiteral(ZOR_ENGINE_FILE_TYPE);
    p.fileTypeProgram = fileType.section(u'=', 0, 0);
    p.fileTypeExtension = fileType.section(u'=', 1);
    p.offersOtherNets = false;
    p.rowsAcceptFileDrops = false;
    p.needsHostAddress = true;
    p.forcedTCPPort = 1961;
    p.forcedUDPPort = 1960;
    p.seedsServerLists = true;
    p.startPauseMs = 0;
    p.asksTemporaryIdentity = false;
    p.firstStartResetsGraphics = false;
    p.passwordWindowDelayMs = 0;
    p.idleTimerFromProperty = false;
    p.linkGetsDefaultHomePage = true;   // the maker's
    p.registrationDeveloperName = "ZA-VI";
    p.webPortFromSetting = true;
    p.unRegisterProductName = "Ombrix";
    p.unRegisterForgetsServers = true;
    p.repliesBringHostToFront = false;
    p.registrationLogOnWithKrellspin = false;
    p.readsViewFlags = false;
    p.wirelessOffered = false;

    // Pushed settings, appearance, layout, status and menus.
    p.pushedFilesInPlace = true;
    p.sysLogoOnOwnBox = true;
    p.homePageFromClientSettings = true;
    p.hostHearsPushedWebSettings = false;
    p.hostHearsServerSettings = false;
    p.hostHearsUserSettings = false;
    p.hostHearsLayout = false;
    p.menuBackground = false;
    p.inviteNeedsRegistration = true;

    // Preferences and the other windows.
    p.prefTabsFromEngine = true;
    p.prefStockAndPlayerAlwaysHidden = true;
    p.serverAddressEditable = false;
    p.prefIPAddressFromSetting = true;
    p.alwaysOnTopByDefault = true;
    p.profileChangeOnlyWhenAvailable = false;
    p.restoreContactsWithKrellspin = false;
    p.multiWindowAlways = true;
    p.weatherAlertsOffered = false;
    p.idleAwayOffered = false;
    p.ageAtRegistration = false;
    p.chat = false;
    p.voiceCalls = false;
    p.msgEscCloses = false;
    p.msgShortToolStrip = true;
    p.regPlainLook = true;
    p.authOffersProfile = false;
    p.profileWindowIcon = false;
    p.peopleListsOffered = false;
    p.searchLinkFromSetting = false;
    p.changeUserSetsEngineAddress = false;
    p.keywordsCaption = "Subject Keywords for News Alerts from Provider (seperate keywords with comma) :";

    // Contacts, messages, the tray, and the features the edition does not have.
    p.kestoInEngine = true;
    p.conversationArrivalRaisesEvent = true;
    p.contactMessagesInConversations = true;
    p.receivesWirelessMessages = false;
    p.arrivalsBringHostForward = false;
    p.phoneIconsOnRows = false;
    p.rowsDrag = false;
    p.renamePromptAtScreenCentre = true;
    p.addButtonIsLookUp = true;
    p.contactDetailEvents = false;
    p.pageOutcomes = false;
    p.releaseRequests = false;
    p.reminders = false;
    p.emailSigWindow = false;
    p.mailFlag = false;
    p.otherNetEvents = false;
    p.peerFileTransfers = false;

    return p;
}
}  // namespace

const EditionProfile& EditionProfile::first() {
    static const EditionProfile p = makeFirst();
    return p;
}

const EditionProfile& EditionProfile::second() {
    static const EditionProfile p = makeSecond();
    return p;
}

const EditionProfile& EditionProfile::current() {
    static const EditionProfile& p = modZorSock::SecondEdition() ? second() : first();
    return p;
}
