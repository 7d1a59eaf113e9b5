// The mail check: the member's mailbox is asked every few minutes through the server link; new mail shows a
// blinking envelope on the control, a tray notice and an event to the host. Also the contact-addresses window
// shown once after the control is made, and the quick e-mail window.
#include <QLabel>
#include <QPainter>

#include "EngineSettings.h"
#include "PictureMouse.h"
#include "ServerList.h"
#include "ZorEngine.h"
#include "clsZorSocketSend.h"
#include "platform/SettingsStore.h"

namespace {

QString stored(const QString& key) { return platform::settings().get(EngineStoreApp, EngineSettingsSection, key); }

}  // namespace

void ZorEngine::WireMail() {
    EmailImage = EnvelopePicture(16);
    imgEmailFlag->setPixmap(EmailImage);
    imgEmailFlag->setToolTip(QStringLiteral("You have e-Mail"));
    imgEmailFlag->installEventFilter(
        new PictureMouse(imgEmailFlag, QEvent::MouseButtonRelease, [this] { imgEmailFlag_Click(); }));
    imgEmailFlag->installEventFilter(
        new PictureMouse(imgEmailFlag, QEvent::MouseButtonDblClick, [this] { imgEmailFlag_DblClick(); }));
    connect(&tmrCheckMail, &platform::Timer::timeout, this, &ZorEngine::tmrCheckMail_Timer);
    tmrMailFlash.setInterval(500);
    connect(&tmrMailFlash, &platform::Timer::timeout, this, &ZorEngine::tmrMailFlash_Timer);
    tmrShowEmailSigForm.setInterval(15000);
    connect(&tmrShowEmailSigForm, &platform::Timer::timeout, this, &ZorEngine::tmrShowEmailSigForm_Timer);
    tmrShowEmailSigForm.start();
}

QPixmap ZorEngine::EnvelopePicture(int size) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.5, size * 0.2 + 0.5, size - 1.0, size * 0.6);
    g.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    g.setBrush(QColor(0xFF, 0xF8, 0xDC));
    g.drawRect(body);
    g.drawPolyline(QPolygonF{body.topLeft(), QPointF(body.center().x(), body.top() + body.height() * 0.55),
                             body.topRight()});
    return p;
}

// ---------------------------------------------------------------- the check

std::optional<int> ZorEngine::MailCheckInterval(const QString& text) {
    // "Never", an empty text, 0 or anything that is not a whole number leaves the mailbox alone.
    bool ok = false;
    const int minutes = text.trimmed().toInt(&ok);
    if (!ok || minutes < 1) return std::nullopt;
    return minutes;
}

void ZorEngine::tmrCheckMail_Timer() {
    const std::optional<int> interval = MailCheckInterval(settings_.MailCheckInterval);
    if (!interval) return;
    // Reached or passed: an interval shortened while the count ran checks at the next minute.
    if (++MailCheckMinutes < *interval) return;
    MailCheckMinutes = 0;
    ZorSocketSend().CheckEmail(settings_.POP3ServerName, settings_.POP3UserName, settings_.POP3Password);
}

void ZorEngine::MailCheckOutcome(const QString& MsgType, const QString& Outcome) {
    // The link reports every reply of the exchange; only the one to STAT ("+OK", the count, the size) counts.
    // A greeting or a log-in reply would otherwise park the envelope, even in a check that fails after it.
    const bool statReply = statAsked_ && MsgType.startsWith(QLatin1String("Email Server Responds"));
    statAsked_ = MsgType == QLatin1String("SENT ->") && Outcome == QLatin1String("STAT");
    if (!statReply || !Outcome.startsWith(QLatin1String("+OK"))) return;   // a failed check is silent

    const QChar first = Outcome.size() > 4 ? Outcome[4] : QChar();
    if (first < u'1' || first > u'9') {
        parkEmailFlag();
        return;
    }
    if (UseEmailIndicatorIcon() && profile().mailFlag) {
        showEmailFlag();
        tmrMailFlash.start();
    }
    emit YouveGotMail();
    if (PopUpNotify() && !HasShownTrayMsgForm()) {
        windows().ShowTrayMsgForm(QStringLiteral("You have e-Mail"));
        setHasShownTrayMsgForm(true);
    }
}

// ---------------------------------------------------------------- the envelope

void ZorEngine::showEmailFlag() {
    EmailFlagFlashing = true;
    const TwipRect r = Twips(imgEmailFlag);
    PlaceTwips(imgEmailFlag, 30, 30, r.Width, r.Height);
    imgEmailFlag->setPixmap(EmailImage);
    imgEmailFlag->show();
    imgEmailFlag->raise();
}

void ZorEngine::parkEmailFlag() {
    EmailFlagFlashing = false;
    const TwipRect r = Twips(imgEmailFlag);
    PlaceTwips(imgEmailFlag, 30, ParkedTop, r.Width, r.Height);
    imgEmailFlag->hide();
}

void ZorEngine::tmrMailFlash_Timer() {
    const bool envelope = imgEmailFlag->pixmap().cacheKey() == EmailImage.cacheKey();
    imgEmailFlag->setPixmap(envelope ? NoImage : EmailImage);
}

void ZorEngine::imgEmailFlag_Click() {
    parkEmailFlag();
    tmrMailFlash.stop();
    windows().HideTrayMsgForm();
    if (PopUpNotify() && HasShownTrayMsgForm()) setHasShownTrayMsgForm(false);
}

void ZorEngine::imgEmailFlag_DblClick() {
    parkEmailFlag();
    tmrMailFlash.stop();
}

// ---------------------------------------------------------------- the windows

void ZorEngine::tmrShowEmailSigForm_Timer() {
    tmrShowEmailSigForm.stop();
    if (!profile().emailSigWindow) return;
    const QString me = stored(QStringLiteral("Email Address"));
    // A member with hardly any contacts is shown whom to add.
    const QString allUsers = AllUsersPageURL();
    if (contacts_.count() < 2 && AllowSearchOtherUsers() && AllowAddBuddys() && !allUsers.isEmpty())
        ZorToURL(allUsers);
    if (stored(QStringLiteral("NoShowESig")) == QLatin1String("1")) return;
    windows().ShowEmailSig("http://" + ServerList::FirstHost(stored(QStringLiteral("GLOBAL_ZORVANTCP"))) + ":" +
                           ZorXServerHTTPPort() + "/MyContactAddresses&EmailAddress=" + me);
}

void ZorEngine::ShowSendJettoEmailForm(const QString& ToEmailAddress, const QString& TheSubject) {
    windows().ShowSendJettoMail(ToEmailAddress, TheSubject);
}
