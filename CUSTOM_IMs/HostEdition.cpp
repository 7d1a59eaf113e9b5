/*
 * Turns an edition's build text and kind into data the host program can use. FileTypesFrom cuts
 * the build's file type text into pairs, and DesignProperties collects name and value texts in a
 * list and hands them to a PropertyBag in one call. The kind decides only a few entries; the
 * others are the same for the three editions.
 */
#include "HostEdition.h"

#include <QStringList>

#include "PropertyBag.h"

QList<QPair<QString, QString>> HostEdition::FileTypesFrom(const QString& text) {
    QList<QPair<QString, QString>> out;
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(u'=');
        // Also drops an entry that starts with "=", as it names no program; "P=.ext" has eq 1 and
        // gives "P" and ".ext".
        if (eq <= 0) continue;
        out.append({entry.left(eq).trimmed(), entry.mid(eq + 1).trimmed()});
    }
    return out;
}

PropertyBag DesignProperties(HostEdition::Kind kind) {
    // Stored as the edition stores them, defaults included.
    QList<QPair<QString, QString>> values;
    auto put = [&](const QString& name, const QString& value) { values.append({name, value}); };
    put("HostTCPPortNumber", "0");
    put("HostUDPPortNumber", "0");
    put("BackColor", "12632256");
    put("CaptionFont", "Arial,8.25,0");
    put("AppName", "DV-ZOR");
    // Replaced by the program folder's own sounds at every start.
    put("DefaultPopUpMessageSoundFile", "media/notify.wav");
    put("DefaultLogonSoundFile", "media/chimes.wav");
    put("BroadcastsEnabled", "False");
    put("UseSysLogo", "False");
    put("HasChatButton", "False");
    // Web and Care add values of their own here; Plain keeps the shared ones and also goes without
    // IconSysBlink further down.
    if (kind == HostEdition::Web) put("UseMultiSendWindow", "True");
    if (kind == HostEdition::Care) {
        put("HasCustSvc", "True");
        put("AddlClearance", "1600");
    }
    // The pictures shipped with the messenger.
    const QList<QPair<QString, QString>> pictures = {
        {"IconOnline", "online.png"},     {"IconOffLine", "offline.png"}, {"IconDND", "dnd.png"},
        {"IconAway", "away.png"},         {"IconLogOn1", "logon1.png"},   {"IconLogOn2", "logon2.png"},
        {"IconMsg", "message.png"},       {"IconMsgBlink", "messageblink.png"},
        {"IconAuthAdd", "waiting.png"},   {"IconMain", "online.png"},     {"IconMain16", "online.png"},
    };
    for (const auto& [name, file] : pictures) put(name, "media/" + file);
    if (kind != HostEdition::Plain) put("IconSysBlink", "media/messageblink.png");
    PropertyBag bag;
    bag.setEntries(values);
    return bag;
}
