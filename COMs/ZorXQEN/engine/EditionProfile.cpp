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
    p.makerHomePage = "http://www.zorvan.com";
    p.registrationDeveloperName = "ZA-VI";
    p.webPortFromSetting = true;
    p.unRegisterProductName = "Ombrix";
    p.unRegisterForgetsServers = true;
    p.repliesBringHostToFront = false;
    p.registrationLogOnWithKrellspin = false;
    p.alwaysOnTopDefault = "True";
    p.readsViewFlags = false;
    p.wirelessFromSettings = false;
    p.useMSendDecides = false;

    // Pushed settings, appearance, layout, status and menus.

    // Preferences and the other windows.

    // Contacts, messages, the tray, and the features the edition does not have.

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
