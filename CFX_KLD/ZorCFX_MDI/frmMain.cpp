#include "frmMain.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include "ZorCfxAppWindows.h"
#include "frmMDI.h"
#include "platform/Shell.h"

frmMain::frmMain(frmMDI& mdi, ZorCfxAppWindows& boxes, QWidget* parent)
    : QWidget(parent), mdi_(mdi), boxes_(boxes) {
    setWindowTitle("ZorCfx");
    createFrames();
    createLogOnPage();
    createClientSettingsPages();
    createGeneralPropertiesPages();
    createColoringPage();
    createGraphicsPages();
    createOwnerPages();
}

frmMain::~frmMain() = default;

void frmMain::ZorToURL(const QString& address) { platform::OpenURL(address); }

void frmMain::createFrames() {
    auto frame = [this](QWidget* parent = nullptr) {
        auto* f = new QFrame(parent ? parent : this);
        f->hide();
        return f;
    };
    frameLogOn = frame();
    for (QFrame** f : {&frameAboutLogo, &frameBroadcast, &frameControlButtons, &frameEmailSettings,
                       &FrameEnforceAuthorization, &frameFirstTime, &frameGeneralColoring, &frameHelpURL, &frameInfo,
                       &frameInvite, &frameGeneralProperties, &frameOtherUsers, &frameSoundFiles,
                       &frameSystemDelivery, &frameSystemLogo, &frameHintMate, &frameURLs, &frameSideBarColor,
                       &frameWireless, &frameStatusIcons, &frameUserMaint, &frameHTTPServer})
        *f = frame();
    frameBorderColors = frame(frameGeneralColoring);
    frameMenuStyle = frame(frameControlButtons);
    frameDefaultControlButtons = frame(frameControlButtons);
    frameNoMenu = frame(frameControlButtons);

    chkEnableWireless = new QCheckBox("Enable IM to Wireless", frameWireless);
    chkIncludeNews = new QCheckBox("Show Quick News Page", frameURLs);
    chkShowHeaderGIF = new QCheckBox("Show Header Mini-Web Page (If Applicable)", frameURLs);
    for (auto*& link : lblDownloadLinks) link = new QLabel(frameInvite);
}

void frmMain::HideAllFrames() {
    for (QFrame* f : {frameAboutLogo, frameBorderColors, frameBroadcast, frameControlButtons, frameEmailSettings,
                      FrameEnforceAuthorization, frameFirstTime, frameGeneralColoring, frameHelpURL, frameInfo,
                      frameInvite, frameMenuStyle, frameGeneralProperties, frameOtherUsers, frameSoundFiles,
                      frameSystemDelivery, frameSystemLogo, frameHintMate, frameURLs, frameSideBarColor,
                      frameWireless, frameStatusIcons, frameUserMaint, frameHTTPServer})
        f->hide();
}

void frmMain::createLogOnPage() {}
