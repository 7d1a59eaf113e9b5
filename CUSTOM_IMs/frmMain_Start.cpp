// The start of the main window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>
#include <QTimer>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include "frmMain.h"
#include "modCreateAssoc.h"
#include "modSeeIfRegistered.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/SuspendWatcher.h"
#include "platform/UserFolders.h"
#include "platform/ZorHTML.h"

namespace {

QString setting(const QString& key, const QString& missing = QString()) {
    return platform::settings().get("ZorXKLD", "Settings", key, missing);
}

void save(const QString& key, const QString& value) { platform::settings().save("ZorXKLD", "Settings", key, value); }

// A placement value: a number, or 0 for anything else.
double placement(const QString& key, double missing) {
    const QString text = platform::settings().get("Zorvan", "Settings", key);
    if (text.isNull()) return missing;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// The sounds and the banner picture beside the program, copied from the shipped files when missing.
void copyShipped(const QString& name) {
    const QString target = platform::programFolder() + u'/' + name;
    if (QFileInfo::exists(target)) return;
    const QString shipped = platform::installFolder();
    for (const QString& from : {shipped + u'/' + name, shipped + QStringLiteral("/media/") + name})
        if (QFileInfo::exists(from) && QFile::copy(from, target)) return;
}

}  // namespace

bool frmMain::Form_Load() {
    // 1. Starting hidden acts for one start only.
    startHidden_ = setting("StartMin", "False").left(1).toUpper() != u"F";
    save("StartMIN", "False");
    // 2.
    if (edition_.kind == HostEdition::Web) news_ = true;
    // 3.
    modSeeIfRegistered::CarryOverOldSettings(edition_.serverHost);
    // 4. A second copy says so and ends; the running one is left alone.
    auto instance = std::make_unique<platform::SingleInstance>(edition_.program);
    if (!instance->RunsAlone()) {
        auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Messeger Already Running"),
                                    QStringLiteral("Messenger Already Running.\n"
                                                   "Click Cntrl-Alt-Del to terminate the Messenger if necessary."),
                                    QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &QMessageBox::finished, this, [this] { end(); });
        AlreadyRunningBox = box;
        box->show();
        return false;
    }
    instance_ = std::move(instance);
    // Before the machine sleeps the link says goodbye to the server.
    suspendWatcher_ = std::make_unique<platform::SuspendWatcher>();
    // 5.
    bool typesChanged = false;
    for (const auto& [program, extension] : edition_.fileTypes)
        typesChanged = modCreateAssoc::CreateAssoc(program, extension) || typesChanged;
    // The desktop's tools run once for all of them, after the window is up.
    if (typesChanged) QTimer::singleShot(0, this, &modCreateAssoc::RefreshAssoc);
    // 6.
    save("EnterSends", "TRUE");
    save("IsRunning", "True");
    if (edition_.kind == HostEdition::Plain)
        picTitlebar->setToolTip("I am " + setting("NickName") + " <" + setting("Email Address") + ">");
    // 7. A placement off the screen comes back onto it.
    double top = placement("MainTop", 0), left = placement("MainLeft", 0);
    const double width = placement("MainWidth", 1995), height = placement("MainHeight", 5235);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect desk = s->virtualGeometry();
        const double screenHeight = double(desk.y() + desk.height()) * platform::TwipsPerPixel;
        const double screenWidth = double(desk.x() + desk.width()) * platform::TwipsPerPixel;
        if (top >= 0.95 * screenHeight) top = 0.02 * screenHeight;
        if (left >= screenWidth) left = 200;
    }
    setWindowTwips(left, top, width, height);
    Form_Resize();
    // 8.
    if (setting("Registered", "False").left(1).toUpper() == u"T") {
        lblBottom->setText(QStringLiteral("Logging On ..."));
        ZorEngine1->SetAppearance();
    } else {
        lblBottom->setText(QStringLiteral("Registration"));
    }
    if (edition_.kind == HostEdition::Plain) lblBottom->adjustSize();
    // 9. The working folder is left as it is; the program's own folder is named instead.
    const QString appPath = platform::programFolder() + u'/';
    save("AppPath", appPath);
    for (const char* name : {"notify.wav", "chimes.wav", "headergif.gif"}) copyShipped(QString::fromLatin1(name));
    if (edition_.kind != HostEdition::Web) placeHeight(ZorEngine1, heightTwips() - 2400 + 770);
    // 10.
    if (edition_.kind == HostEdition::Web) {
        news_ = setting("IncludeNews", "N") == u"Y";
        if (news_ && !tabsAdded_) addTabs();
        Form_Resize();
        // The banner picture beside the program, until the server names a banner page.
        const QUrl banner = QUrl::fromLocalFile(appPath + "headergif.gif");
        const QImage picture(banner.toLocalFile());
        if (!picture.isNull()) {
            ZorHTML1->document()->addResource(QTextDocument::ImageResource, banner, picture);
            ZorHTML1->setHtml("<img src=\"" + banner.toString().toHtmlEscaped() + "\">");
        }
        if (tabsAdded_) tabMain->setCurrentIndex(0);
    }
    // 11.
    const QString onTop = setting("AlwaysOnTop", "False");
    setTopmost(onTop.compare(u"True", Qt::CaseInsensitive) == 0 || (onTop.toInt() != 0));
    // 12.
    if (startHidden_) hideToMember();
    else show();
    // 13. (The minimise animation's window of the older system is not needed.)
    ZorEngine1->setDefaultPopUpMessageSoundFile(appPath + "notify.wav");
    ZorEngine1->setDefaultLogonSoundFile(appPath + "chimes.wav");
    // 15.
    ZorEngine1->setHasWirelessDelivery(true);
    // 16.
    setForeColor(lblBottom, platform::oleColor(ZorEngine1->CaptionForeColor()));
    // 17.
    ZorEngine1->GOZor();
    return true;
}

