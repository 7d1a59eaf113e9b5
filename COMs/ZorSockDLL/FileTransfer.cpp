/*
 * Moves files in two ways: between contacts, where the one who accepts runs an FTP server and the
 * one who offers uploads to it, and from the provider's server, which pushes graphics files by
 * name and version. RememberOffer keeps the announced size, which AcceptFTPPutRequest turns into
 * the upload limit of a fresh account whose details go back in FTP_ACCEPT. receivingFrom_ and
 * uploadingTo_ name the contact of the running transfer and decide whose progress lines count.
 * Pushed files pass from ProcessZORFTPFILES through pushedFiles_ to tmrFTPFiles_Timer, which
 * fetches and records them.
 */
#include "FileTransfer.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cmath>

#include "FieldArray.h"
#include "ServerList.h"
#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "ZorSockWindows.h"
#include "ZorWire.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"

using ZorWire::FieldText;
using modZorSock::MaskField;

namespace {

// Draws 16 characters from the system's random generator. The set leaves out look-alikes such as
// l, I, O, 0 and 1, which leaves 56 characters; sizeof also counts the closing zero, so one is
// taken off to keep the index within 0 to 55.
QString newFTPPassword() {
    static const char digits[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString p;
    for (int i = 0; i < 16; ++i) p += QChar(digits[QRandomGenerator::system()->bounded(int(sizeof digits) - 1)]);
    return p;
}

const QStringList& graphicKinds() {
    static const QStringList kinds = {"AUTH",     "ONLINE",  "OFFLINE",   "AWAY",     "DND",
                                      "NOTIFY_WAV", "NEWSALERT_WAV", "AUTH_WAV", "ABOUT", "SIDELOGO",
                                      "SYSLOGO",  "ALERTLOGO", "TITLEBAR", "MAINBUTTON", "ADDBUTTON"};
    return kinds;
}

// A pushed file lands under its own name in one folder: a plain base name only.
bool plainFileName(const QString& name) {
    // Refuses "../a.gif" for its slashes, "C:a.gif" for its colon and "a.gif " for its trailing
    // space, as well as control characters and names over 128 characters.
    return !name.isEmpty() && name.size() <= 128 && !name.contains('/') && !name.contains('\\') &&
           !name.contains("..") && !name.contains(':') && name.trimmed() == name &&
           std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 32; });
}

QString graphics(const QString& key, const QString& def = QString()) {
    return platform::settings().get("ZorXKLD", "Graphics", key, def);
}

}  // namespace

FileTransfer::FileTransfer(ZorSockLink& link) : link_(link) {}

// Used both for listening and for dialling in FTPLogOn. The offer and acceptance lines carry no
// port, so both contacts need the same setting. Text that is not a number gives 0.
int FileTransfer::FTPPort() { return modZorSock::GetSetting("FTPServerPort", "21").toInt(); }

void FileTransfer::SendFTPPutRequest(const QString& ToEmailAddress, int NFiles, const QStringList& FileList,
                                     const QString& TotalBytes) {
    const Session& s = link_.session;
    if (!s.initialised || !link_.window()) return;
    // Kept for FTPPut, which is not told the contact; the latest request decides who receives the
    // progress lines.
    ftpProgressRecipient_ = ToEmailAddress;
    // The count sent must match the names that follow: NFiles 5 with three names sends 3, and a
    // negative NFiles sends 0.
    const int n = std::clamp(NFiles, 0, int(FileList.size()));
    QStringList fields = {"FTP_PUT", FieldText(s.nickName), s.myEmail, s.myIP, FieldText(TotalBytes),
                          QString::number(n)};
    for (int i = 0; i < n; ++i) fields << FieldText(FileList[i]);
    link_.peers.SendToBuddyTCP("FTP_PUT", ZorWire::Line(fields), ToEmailAddress, true);
}

void FileTransfer::RememberOffer(const QString& fromEmail, const QString& totalBytes) {
    // Keyed in small letters, as AcceptFTPPutRequest looks it up; a new offer from the same
    // contact replaces the old one. A negative total is stored as 0, which later becomes a limit
    // of one byte.
    offers_.insert(fromEmail.toLower(), std::max<qint64>(ZorWire::WholeNumber64(totalBytes), 0));
}

bool FileTransfer::AcceptFTPPutRequest(const QString& FromEmailAddress, const QString& MyDir) {
    frmZorSock* f = link_.window();
    if (modZorSock::SecondEdition() || !f || !link_.session.initialised) return false;
    // Without a known address the log-in could not be tied to the contact, so the offer is not
    // accepted.
    const QString contactIP = link_.peers.FindBuddyTCPAddress(FromEmailAddress).ip;
    if (contactIP == "-1" || contactIP.trimmed().isEmpty()) return false;
    const Session& s = link_.session;
    // A password of its own for every accepted offer, log-ins only from the contact who offered, and
    // no more than the offer announced (a byte at least, so an unannounced offer takes nothing).
    const QString password = newFTPPassword();
    platform::ZorFTPServer& server = f->ZorFTPServer1;
    // Stopped first, so that a server left running from an earlier offer does not carry on while
    // its folder, account and limit change.
    server.Stop();
    server.setRootFolder(MyDir);
    server.setPort(FTPPort());
    server.setAccount("root", password);
    server.setAllowedClient(contactIP);
    server.setUploadLimit(std::max<qint64>(offers_.value(FromEmailAddress.toLower(), 0), 1));
    if (!server.Start()) {
        // No acceptance goes out for a server that is not there: the contact would wait for nothing.
        if (ZorSockWindows* w = link_.windows()) w->ShowSystemMessage(server.LastError());
        return false;
    }
    // Set only after the start, because ZorFTPServer1_Stopped clears both and the Stop above may
    // bring it about. RcvdFTPInTrans ignores progress lines until they are filled.
    receivingFrom_ = FromEmailAddress;
    receivingFromIP_ = contactIP;
    const QString l =
        ZorWire::Line({"FTP_ACCEPT", FieldText(s.nickName), s.myEmail, s.myIP, FieldText(MyDir), "root", password});
    // Field 7 of the line is the password, counting FTP_ACCEPT as field 1; the masked copy passed
    // along carries the same line without showing it.
    link_.peers.SendToBuddyTCP("FTP_ACCEPT", l, FromEmailAddress, true, MaskField(l, 7));
    return true;
}

void FileTransfer::StopFTPServer() {
    if (frmZorSock* f = link_.window(); f && !modZorSock::SecondEdition()) f->ZorFTPServer1.Stop();
}

void FileTransfer::ZorFTPServer1_TransferStarted(const QString& fileName) {
    link_.callBack().FromZorSockFTPServerTransferStarted(fileName);
}

void FileTransfer::ZorFTPServer1_TransferFinished(const QString& storedName) {
    link_.callBack().FromZorSockFTPServerTransferFinished(storedName);
}

void FileTransfer::ZorFTPServer1_Stopped() {
    receivingFrom_.clear();
    receivingFromIP_.clear();
    link_.callBack().FromZorSockFTPServerStopped();
}

void FileTransfer::RcvdFTPInTrans(const FieldArray& f, const LineSource& source) {
    // Progress about files we take comes straight from the contact who sends them, never through others.
    if (receivingFrom_.isEmpty() || source.channel != LineSource::PeerTCP || source.ip != receivingFromIP_) return;
    // Only the last part of the sender's path is passed on: "C:\out\a.txt" becomes "a.txt".
    // Negative counts become 0.
    link_.callBack().FromZorSockRcvdFTPInTrans(receivingFrom_, f(2).replace(u'\\', u'/').section(u'/', -1),
                                               std::max<qint64>(ZorWire::WholeNumber64(f.view(3)), 0),
                                               std::max<qint64>(ZorWire::WholeNumber64(f.view(4)), 0));
}

bool FileTransfer::FTPLogOn(const QString& host, const QString& user, const QString& password,
                            const QString& remotePath) {
    frmZorSock* f = link_.window();
    return f && f->ZorFTP1.Connect(host, user, password, remotePath, FTPPort());
}

bool FileTransfer::FTPPut(const QString& localFile) {
    frmZorSock* f = link_.window();
    if (!f) return false;
    // A copy for the length of this upload: another SendFTPPutRequest made during the wait changes
    // ftpProgressRecipient_ but does not redirect progress already under way.
    uploadingTo_ = ftpProgressRecipient_;
    // The upload's result is what the member asked for, so the call waits for it.
    const bool ok = f->ZorFTP1.Put(localFile);
    uploadingTo_.clear();
    return ok;
}

bool FileTransfer::FTPGet(const QString& host, int port, const QString& remoteDir, const QStringList& remoteFiles,
                          const QString& localDir, const QStringList& localFiles) {
    frmZorSock* f = link_.window();
    return f && f->ZorFTP1.GetFiles(host, port, remoteDir, remoteFiles, localDir, localFiles, true, 0.75);
}

void FileTransfer::FTPLogOff() {
    if (frmZorSock* f = link_.window()) f->ZorFTP1.Close();
}

void FileTransfer::ZorFTP1_TransferStarted(const QString& localFile) {
    link_.callBack().FromZorSockFTPTransferStarted(localFile);
}

void FileTransfer::ZorFTP1_TransferFinished(const QString& localFile) {
    link_.callBack().FromZorSockFTPFinished(localFile);
}

void FileTransfer::ZorFTP1_Progress(qint64 bytesSoFar, qint64 totalBytes, const QString& fileName) {
    // Progress lines go to the contact only while an upload to that contact runs, and name the file alone.
    const QString name = QFileInfo(fileName).fileName();
    const QString to = uploadingTo_;
    frmZorSock* f = link_.window();
    if (!to.isEmpty()) {
        link_.peers.SendToBuddyTCP("FTP_INTRANS",
                                   "FTP_INTRANS|" + name + "|" + QString::number(bytesSoFar) + "|" +
                                       QString::number(totalBytes) + "|||\n",
                                   to, false);
        // Sending may run other code, so if the window has gone or been replaced by now, the
        // engine gets no progress either.
        if (!f || link_.window() != f) return;
    }
    link_.callBack().FromZorSockFTPTransferring(name, bytesSoFar, totalBytes);
}

void FileTransfer::ProcessZORFTPFILES(const FieldArray& f) {
    // Each list replaces the one before, including files from it that were still waiting to be
    // fetched.
    pushedFiles_.clear();
    platform::SettingsStore& store = platform::settings();
    for (int k = 1; k <= 15; ++k) {
        // Each file takes three fields: k = 1 reads fields 2, 3 and 4, and k = 15 reads 44, 45 and
        // 46.
        const QString rawKind = f(3 * k - 1), version = f(3 * k), name = f(3 * k + 1);
        if (rawKind.isEmpty() && name.isEmpty()) continue;   // an empty triple names nothing
        if (!plainFileName(name)) continue;
        const QString upper = rawKind.toUpper();
        // Kinds not in the list share the name MISC, and so share one stored file name and one
        // version count.
        const QString kind = graphicKinds().contains(upper) ? upper : "MISC";
        // Versions compare as numbers. With 4 stored, a listed 5 is queued for download, while a
        // listed 4 is recorded at once with nothing fetched.
        if (ZorWire::Val(version) > ZorWire::Val(graphics("File_" + kind + "_COUNT", "0"))) {
            // Recorded once it has arrived, so a failed download is tried again with the next list.
            pushedFiles_.append({kind, version, name});
        } else {
            store.save("ZorXKLD", "Graphics", "File_" + kind, name);
            store.save("ZorXKLD", "Graphics", "File_" + kind + "_COUNT", version);
        }
    }
    if (!pushedFiles_.isEmpty())
        if (frmZorSock* w = link_.window()) w->tmrFTPFiles.start();
}

void FileTransfer::tmrFTPFiles_Timer() {
    frmZorSock* f = link_.window();
    if (!f || pushedFiles_.isEmpty()) return;
    // Worked on as a copy, since a new list may replace pushedFiles_ during the download, and what
    // is recorded below must be what was fetched.
    const QList<PushedFile> files = pushedFiles_;
    QStringList names;
    for (const PushedFile& p : files) names << p.name;
    const QString host = ServerList::FirstHost(modZorSock::GetSetting("GLOBAL_ZORVANUDP"));
    const double port = ZorWire::Val(modZorSock::GetSetting("MPLaunchChan", "1957"));
    // With no host or no valid port nothing is recorded, so the same files still count as newer
    // when the next list comes.
    if (host.isEmpty() || !ZorWire::ValidPort(port)) return;
    const bool arrived = f->ZorFTP1.GetFiles(host, int(port), QString(), names, modZorSock::PushedFilesFolder(), names,
                                             true, modZorSock::SecondEdition() ? 1.25 : 0.75);
    // Success is judged for the whole batch: unless GetFiles reports it, no version is saved and
    // every queued file is due again with the next list.
    if (link_.window() != f || !arrived) return;
    platform::SettingsStore& store = platform::settings();
    for (const PushedFile& p : files) {
        store.save("ZorXKLD", "Graphics", "File_" + p.kind, p.name);
        store.save("ZorXKLD", "Graphics", "File_" + p.kind + "_COUNT", p.version);
    }
    // Told last, so that an engine reading the settings during this call finds the new names and
    // versions.
    link_.callBack().FromZorSockRcvdRefreshGraphics(names);
}
