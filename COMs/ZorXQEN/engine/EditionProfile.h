#pragma once
#include <QString>

// What the engine does differently in its second edition, as named flags and values. The engine's edition is its
// server link's: the profile is picked once, the first time it is asked for, from modZorSock::SecondEdition().
// Call sites test a named flag here, never the edition itself. Each member starts at the first edition's value;
// the second edition's differences are set in EditionProfile.cpp.
struct EditionProfile {
    QString libraryName;   // the engine library's own name, which its boxes carry

    // The control's face: its persisted properties and their defaults.
    // The persisted properties whose defaults differ: used when the bag is read and when it is written, and
    // the values a new control starts with.
    struct BagDefaults {
        int HostTCPPortNumber = 0;
        int HostUDPPortNumber = 0;
        QString Caption = QStringLiteral("C O N T A C T S");
        QString AppName = QStringLiteral("Your App Name Here");
        QString DeveloperHomePage = QStringLiteral("Developers Home Page Here");
        bool UseEmailIndicatorIcon = true;
        bool ShowAgeInREG = true;
        bool HasChatButton = true;
        bool UseMultiSendWindow = false;
        bool ShowControlButtons = true;
        bool AllowSearchOtherUsers = false;
        bool PopUpNotify = true;
    };
    BagDefaults bagDefaults;
    bool bagMsgBlinkDefaultsToMsg = true;        // a missing IconMsgBlink reads as the IconMsg picture
    bool bagStepsOnTheirOwn = false;             // a read step that fails is skipped, the rest still run
    bool bagDropsRemovedPictures = false;        // the call, pager and main pictures written empty, read and dropped
    bool bagHasProfileKeywordsCaption = true;    // "ProfileKeywordsCaption" written and read
    bool dropTargetAlwaysParked = false;         // UseBuddyDropTarget never shows imgDrop

    // Start, registration and log-on.
    QString fileTypeProgram, fileTypeExtension;   // a utility program's file type the start registers (none)
    bool offersOtherNets = true;         // other networks, from the OtherNETS property, and their search
    bool rowsAcceptFileDrops = true;     // files dropped on a contact row are offered to that contact
    bool needsHostAddress = false;       // a start without HostAddress stops with a box
    int forcedTCPPort = 0, forcedUDPPort = 0;   // the server ports the start uses whatever is saved (0: the saved)
    bool seedsServerLists = false;       // the start writes one-entry server lists for HostAddress when there are none
    int startPauseMs = 500;              // the pause after the registration state is read
    bool asksTemporaryIdentity = true;   // the developers' temporary e-mail address prompt
    bool firstStartResetsGraphics = true;    // the first-start file also forgets the pushed graphics
    int passwordWindowDelayMs = 1000;    // before the start asks for the password
    bool idleTimerFromProperty = true;   // the link's idle timer follows IdleTimerOn (else it is never on)
    bool linkGetsDefaultHomePage = false;   // the link is given the default home page, never the property
    QString registrationDeveloperName;   // when set, the developer a registration hands the link
    bool webPortFromSetting = false;     // the server's web pages use the port in "MPLaunchChan"
    QString unRegisterProductName = "Zorvan";   // named in the unregistration warning
    bool unRegisterForgetsServers = false;      // unregistering also empties the server lists and the contact count
    bool repliesBringHostToFront = true;        // log-on and registration replies ask for the host's attention
    bool registrationLogOnWithKrellspin = true; // the log-on after a registration passes HasKrellspin (else False)
    bool readsViewFlags = true;          // "ShowStockTicker" and "ShowMPlayerSet" are read (else both off)
    bool wirelessOffered = true;    // wireless delivery: its windows' parts and the pushed switch (else always off)

    // Pushed settings, appearance, layout, status and menus.
    bool pushedFilesInPlace = false;       // pictures are read where the link stored them; nothing is copied
    bool sysLogoOnOwnBox = false;          // picSysLogo lives on wbSysLogo, which the layout always shows
    bool homePageFromClientSettings = false;  // the side-logo link of the client settings is the home page too
    bool hostHearsPushedWebSettings = true;   // the header, advert, ticker, news and player settings reach the host
    bool hostHearsServerSettings = true;   // RcvdSvrSets
    bool hostHearsUserSettings = true;     // UserPreferenceSettings, with the wireless pictures following it
    bool hostHearsLayout = true;           // WidthChanged and ListBottomPositionChanged after each layout
    bool menuBackground = true;            // the menus take picMnuBck when UsePicMnuBckGrnd
    bool inviteNeedsRegistration = false;  // ShowInviteForm does nothing for a member not registered

    // Preferences and the other windows.
    bool prefTabsFromEngine = false;        // the engine, not the preferences window's load, builds its tab strip
    bool prefStockAndPlayerAlwaysHidden = false;   // the host's and the tools menu's openers hide both boxes always
    bool serverAddressEditable = true;      // the preferences show the server address and take a new one
    bool prefIPAddressFromSetting = false;  // the own address shown is the link's stored "MyIPAddress"
    bool alwaysOnTopByDefault = false;      // "AlwaysOnTop" missing from the store counts as "True"
    bool profileChangeOnlyWhenAvailable = true;   // else refused only while offline
    bool restoreContactsWithKrellspin = true;   // the contacts refresh logs on with the engine's HasKrellspin
    bool multiWindowAlways = false;         // message windows are always per contact; "UseMSend" is always "True"
    bool weatherAlertsOffered = true;       // the weather-alert ZIP codes and mark, where the engine asks for them
    bool idleAwayOffered = true;            // "Away" after minutes of idleness, where the engine asks for it
    bool ageAtRegistration = true;          // age and gender in the wizard, where the engine asks for them
    bool chat = true;                // chat: invitations, its window, the layout's and the message window's "Chat"
    bool voiceCalls = true;          // voice calls: invitations, call notices and the message window's "&Tele Call"
    bool msgEscCloses = true;               // Esc closes the message window
    bool msgShortToolStrip = false;         // the conversation's tool strip holds only the phone and print buttons
    bool regPlainLook = false;              // the wizard's plainer fonts and red side caption with an icon
    bool authOffersProfile = true;          // the authorisation window's "Get Profile", where the engine asks for it
    bool profileWindowIcon = true;          // the profile window shows the engine's main icon
    bool peopleListsOffered = true;         // the contact search's people-list frame and button
    bool searchLinkFromSetting = true;      // the contact search's link is captioned from "SearchURLText"
    bool changeUserSetsEngineAddress = true;   // the change of user also sets the engine's MyEmailAddress
    QString keywordsCaption;                // a fixed keywords caption; empty: the engine's ProfileKeywordsCaption

    // Contacts, messages, the tray, and the features the edition does not have.
    bool kestoInEngine = false;               // a peer's KESTO request opens the authorisation window, not the host
    bool conversationArrivalRaisesEvent = false;   // a message posted into an open conversation is told to the host
    bool contactMessagesInConversations = false;   // a contact's message never shows in the single incoming window
    bool receivesWirelessMessages = true;     // messages from a contact's wireless device are shown and queued
    bool arrivalsBringHostForward = true;     // received contacts, look-up results and the tray raise the host
    bool phoneIconsOnRows = true;             // rows show the voice-call and pager pictures
    bool rowsDrag = true;                     // contact rows can be dragged onto the drop target, which the queues show
    bool renamePromptAtScreenCentre = false;  // the rename prompt sits near the screen's centre, not beside the host
    bool addButtonIsLookUp = false;           // the add button is the look-up, open also while offline
    bool contactDetailEvents = true;          // OnlineBuddyInformation and RcvdBuddyInfo reach the host
    bool pageOutcomes = true;                 // the outcome of a page reaches the host
    bool releaseRequests = true;              // the link's release request reaches the host
    bool reminders = true;                    // the remind-me picture in the layout, and its window
    bool emailSigWindow = true;               // the e-mail signature window shortly after the start
    bool mailFlag = true;                     // the blinking new-mail flag
    bool otherNetEvents = true;               // other networks' log-on results reach the host
    bool peerFileTransfers = true;            // a peer's file offer, and a peer's acceptance of an own offer, act

    static const EditionProfile& first();
    static const EditionProfile& second();
    // The running library's profile.
    static const EditionProfile& current();
};
