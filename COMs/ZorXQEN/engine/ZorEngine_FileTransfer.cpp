// Files between members. The sender drops files on a contact's row, offers them (FTP_PUT), and once the
// contact accepts (FTP_ACCEPT) uploads them one by one into the contact's FTP server, telling it after each
// file whether another follows (FTP_INTRANS). The receiver picks a folder, accepts, and follows the upload
// from its server's events and the sender's progress lines.
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "BuddyRecord.h"
#include "FieldArray.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"
#include "platform/FileDrop.h"

namespace {

// This bounds both sides. A drop of 130 files offers only the first 100, and the count a peer
// announces is clamped to the same number before any name is read.
constexpr int MaxFilesPerOffer = 100;

using Send = FileTransferState::Send;
using Rcv = FileTransferState::Rcv;

// A name from a peer's offer as a file name here: its last part, whichever separator it uses.
QString offeredBaseName(const QString& path) {
    // Backslashes become slashes first, so "docs\a.txt" and "docs/a.txt" both come out as "a.txt".
    QString n = path;
    n.replace(u'\\', u'/');
    n = n.section(u'/', -1);
    // The dot names, like a path that ends in a separator, come back empty. The offer's handler
    // skips empty names, so neither reaches the list.
    return n == u"." || n == u".." ? QString() : n;
}

// Asked twice for one receive: when the member confirms the folder and again on Accept, since the
// folder may have gone or become read-only in between.
bool writableFolder(const QString& path) {
    const QFileInfo f(path);
    return !path.isEmpty() && f.isDir() && f.isWritable();
}

}  // namespace

void ZorEngine::WireFileTransfer() {
    // Files are taken on a row's caption and state picture, each with its own handler.
    for (int i = 0; i < BuddyFrame.size() && profile().rowsAcceptFileDrops; ++i) {
        // The handlers keep the row number, not a contact, so a drop goes to whoever stands in
        // that row when the files land. filesDropped therefore checks the number against the
        // contact list. A drop elsewhere on the row gets an empty handler.
        new platform::FileDrop(BuddyFrame[i], [this, i](const QPoint& at) -> platform::FileDrop::ListHandler {
            const ContactRow::Part* part = BuddyFrame[i]->partAt(at);
            if (part == Buddy[i]) return [this, i](const QStringList& files) { Buddy_OLEDragDrop(i, files); };
            if (part == BuddyStat[i]) return [this, i](const QStringList& files) { BuddyStat_OLEDragDrop(i, files); };
            return {};
        });
    }
    // Started once the last file has been dealt with, so the FTP client stays logged on for five
    // more seconds after ZOR_DONE.
    tmrFTPLogOffin5s.setInterval(5000);
    tmrFTPLogOffin5s.setSingleShot(true);
    connect(&tmrFTPLogOffin5s, &platform::Timer::timeout, this, &ZorEngine::tmrFTPLogOffin5s_Timer);
    // This timer drives the upload. It is single-shot, so a slow FTPPut cannot have another tick
    // queued up behind it, and each step that wants a successor must start the timer again itself.
    tmrFTPWait.setInterval(2000);
    tmrFTPWait.setSingleShot(true);
    connect(&tmrFTPWait, &platform::Timer::timeout, this, &ZorEngine::tmrFTPWait_Timer);
}

// Three of these signals serve the sending side (accept request, transferring, finished) and the
// other five the receiving side. Each slot first checks the stage of its own side, so an event
// that comes too late for its transfer is dropped there.
void ZorEngine::WireFileTransferEvents() {
    clsFromZorSock* r = ZorReceiver;
    connect(r, &clsFromZorSock::RcvdFTPPutRequest, this, &ZorEngine::ZorReceiver_RcvdFTPPutRequest);
    connect(r, &clsFromZorSock::RcvdFTPAcceptRequest, this, &ZorEngine::ZorReceiver_RcvdFTPAcceptRequest);
    connect(r, &clsFromZorSock::FTPServerTransferStarted, this, &ZorEngine::ZorReceiver_FTPTransferStarted);
    connect(r, &clsFromZorSock::FTPTransferring, this, &ZorEngine::ZorReceiver_FTPTransferring);
    connect(r, &clsFromZorSock::FTPFinished, this, &ZorEngine::ZorReceiver_FTPFinished);
    connect(r, &clsFromZorSock::RcvdFTPInTrans, this, &ZorEngine::ZorReceiver_RcvdFTPInTrans);
    connect(r, &clsFromZorSock::FTPServerTransferFinished, this, &ZorEngine::ZorReceiver_FTPServerTransferFinished);
    connect(r, &clsFromZorSock::FTPServerStopped, this, &ZorEngine::ZorReceiver_FTPServerStopped);
}

// ---------------------------------------------------------------- sending

void ZorEngine::Buddy_OLEDragDrop(int Index, const QStringList& Data) { filesDropped(Index, Data); }
void ZorEngine::BuddyStat_OLEDragDrop(int Index, const QStringList& Data) { filesDropped(Index, Data); }

// Fills the send state for the window. A second drop while the list is only Loaded replaces it;
// from Offered until the send is Closed, drops are ignored.
void ZorEngine::filesDropped(int Index, const QStringList& Data) {
    if (Index < 0 || Index >= contacts_.count() || Data.isEmpty()) return;
    const ContactList::Contact& c = contacts_.at(Index);
    if (c.record.text().startsWith(u"AUTH")) return;
    Send& s = fileTransfer_.send;
    // One send at a time: an offer under way keeps its window.
    if (s.stage != Send::Closed && s.stage != Send::Loaded) return;
    const QStringList paths = Data.mid(0, MaxFilesPerOffer);
    QStringList entries;
    qint64 total = 0;
    // All or nothing: a single directory or unreadable file refuses the whole drop. No state has
    // been touched at this point, so a list loaded earlier stays as it was.
    for (const QString& p : paths) {
        const QFileInfo info(p);
        if (!info.isFile() || !info.isReadable()) {
            ShowMsgBox("OK", "Problem with Files",
                       "You cannot transfer a directory.\rOne or more of these files is not a valid file.");
            return;
        }
        entries << p + " (" + QString::number(info.size()) + " bytes)";
        total += info.size();
    }
    const QString nick = c.record(BuddyRecord::NickName);
    // Starts from a fresh state so that the failure count, position and bar of an earlier send do
    // not carry over.
    s = Send();
    s.stage = Send::Loaded;
    s.name = nick;
    s.email = c.key;
    s.caption = "Send " + QString::number(paths.size()) + " Files to " + nick;
    s.paths = paths;
    s.entries = entries;
    // The number must stay first and be followed by a space, because the acceptance reads it back
    // as the bar's range. Files of 1200 and 300 bytes give "1500 bytes" here and a barMax of 1500
    // there.
    s.totalBytes = QString::number(total) + " bytes";
    // Closing the window leaves this flag set. Without clearing it here the Send button and every
    // step after it would return at once.
    fileTransfer_.FTPSendCancelled = false;
    fileTransfer_.Changed();
    windows().ShowSendFTP();
}

void ZorEngine::frmSendFTP_btnSend_Click() {
    Send& s = fileTransfer_.send;
    if (s.stage != Send::Loaded || fileTransfer_.FTPSendCancelled) return;
    fileTransfer_.FTPPeerEmail = s.email;
    s.progress = "Contacting " + s.name + " for file transfer. One moment please ...";
    s.animating = true;
    qint64 total = 0;
    // Measured again because the files may have changed since the drop; one that has vanished
    // counts as 0 bytes. The total shown in the window stays that of the drop.
    for (const QString& p : std::as_const(s.paths)) total += QFileInfo(p).size();
    s.sendVisible = false;
    // Set before the request goes out, as both the outcome of the offer and the contact's
    // acceptance are taken only in this stage.
    s.stage = Send::Offered;
    fileTransfer_.Changed();
    ZorSocketSend().SendFTPPutRequest(s.email, int(s.paths.size()), s.paths, QString::number(total));
}

// Takes the link's report on the offer. A report naming another address is ignored, while one with
// no address counts as being about this offer. Success leaves the stage at Offered, still waiting
// for the contact; every other outcome is a failure.
void ZorEngine::FTPPutOutcome(const QString& Outcome, const QString& BuddyEmailAddress) {
    Send& s = fileTransfer_.send;
    if (s.stage != Send::Offered || fileTransfer_.FTPSendCancelled) return;
    if (!BuddyEmailAddress.isEmpty() && BuddyEmailAddress.compare(fileTransfer_.FTPPeerEmail, Qt::CaseInsensitive))
        return;
    if (Outcome == u"ZOR_SEND_OK") {
        s.progress = s.name + " contacted, waiting for reply. One moment please ...";
        s.animating = false;
        s.counting = true;
        fileTransfer_.Changed();
        return;
    }
    const QString nick = s.name;
    s.progress = "Cannot create a direct connection to " + nick;
    s.animating = false;
    fileTransfer_.Changed();
    ShowMsgBox("OK", "Cannot Contact " + nick, "Unable to establish a direct connection\rto " + nick,
               [self = QPointer<ZorEngine>(this)](MsgBoxAnswer) {
                   // The box is not waited for. If the contact's acceptance arrives while it is
                   // open, the stage has moved on and the answer must not close a running upload.
                   if (self && self->fileTransfer_.send.stage == Send::Offered) self->closeSendFTP();
               });
}

void ZorEngine::ZorReceiver_RcvdFTPAcceptRequest(const QString& Text) {
    if (!profile().peerFileTransfers) return;
    Send& s = fileTransfer_.send;
    // Only the contact the offer went to, only while it waits, only once.
    if (s.stage != Send::Offered || fileTransfer_.FTPSendCancelled) return;
    // Field 3 must be the address the offer went to. Fields 6 and 7 are handed on to the log-on as
    // they stand.
    const FieldArray line = FieldArray::split(Text, u'|');
    const QString peer = fileTransfer_.FTPPeerEmail;
    if (line(3).compare(peer, Qt::CaseInsensitive)) return;
    const int row = contacts_.FindBuddy(peer);
    // The upload goes to where the contact is known to be, whatever address the line names.
    const QString ip = row < 0 ? QString() : contacts_.at(row).record(BuddyRecord::IPAddress).trimmed();
    // Moved on before the log-on, because a second acceptance that arrives during that wait must
    // find the stage no longer Offered.
    s.stage = Send::Accepted;
    s.progress = "Beginning Transferring ...";
    s.animating = false;
    s.counting = false;
    // The range covers the whole offer only for now; the first progress event replaces it with the
    // size of the file being sent.
    s.barMin = 0;
    s.barMax = ZorWire::WholeNumber64(s.totalBytes.section(u' ', 0, 0));
    s.barValue = 0;
    fileTransfer_.Changed();
    const QString nick = s.name;
    auto cannotConnect = [this, nick] {
        ShowMsgBox("OK", "Cannot Connect",
                   "Cannot establish direct FTP connection to " + nick + ".\rTransfer Terminated.",
                   [self = QPointer<ZorEngine>(this)](MsgBoxAnswer) {
                       if (self) self->closeSendFTP();
                   });
    };
    // A contact no longer on the list gives an empty address. That and "-1" both count as having
    // none, so no log-on is tried.
    if (ip.isEmpty() || ip == u"-1") {
        cannotConnect();
        return;
    }
    // The log-on waits for the contact's server: anything may happen meanwhile, the engine's end included.
    const QPointer<ZorEngine> self(this);
    const bool loggedOn = ZorSocketSend().FTPLogOn(ip, line(6), line(7), QString());
    // The order matters: s is a reference into the engine, so it may be read only once self shows
    // that the engine still exists. A stop during the wait has set the stage to Closed, and then
    // nothing more is said or started.
    if (!self || s.stage != Send::Accepted) return;
    if (!loggedOn) {
        cannotConnect();
        return;
    }
    s.current = 0;
    s.putDone = false;
    tmrFTPWait.start();
}

// One step of the upload. Each file takes two ticks: the first uploads it and sets putDone, the
// second tells the contact and moves on. Three files take six ticks, sending ZOR_NEXT on the
// second and fourth and ZOR_DONE on the sixth.
void ZorEngine::tmrFTPWait_Timer() {
    Send& s = fileTransfer_.send;
    if (s.stage != Send::Accepted) return;
    // A window closed during an upload takes effect here. The flag does not interrupt an FTPPut
    // already waiting; that call returns first and the next tick arrives at this test.
    if (fileTransfer_.FTPSendCancelled) {
        endSendFTP(true);
        return;
    }
    if (s.current < 0 || s.current >= s.paths.size()) return;
    if (!s.putDone) {
        s.selected = s.current;
        fileTransfer_.Changed();
        const int file = s.current;
        const QPointer<ZorEngine> self(this);
        const bool ok = ZorSocketSend().FTPPut(s.paths[file]);   // returns once the file is in or has failed
        // Other events may run while FTPPut waits. Its result is dropped if the engine has gone,
        // the send has ended or the position has changed, so that it is not booked against another
        // file.
        if (!self || s.stage != Send::Accepted || s.current != file) return;
        // A failed file does not stop the rest. It is only counted, and the count chooses the
        // closing message.
        if (!ok) {
            ++s.failures;
            s.progress = "Problem Transferring " + s.entries.value(file);
            s.barValue = 0;
            fileTransfer_.Changed();
        }
        // Set after a failure too, so the next tick moves on instead of sending the same file
        // again.
        s.putDone = true;
        tmrFTPWait.start();
        return;
    }
    const QString peer = fileTransfer_.FTPPeerEmail;
    // ZOR_NEXT goes out only between files, so an offer of one file sends just ZOR_DONE.
    if (s.current + 1 < s.paths.size()) {
        ZorSocketSend().SendToBuddyTCP("FTP_INTRANS", "FTP_INTRANS|ZOR_NEXT|1|1|||\n", peer);
        ++s.current;
        s.putDone = false;
        tmrFTPWait.start();
        return;
    }
    // The receiver hears the end whatever happened to the files, and so does the member.
    ZorSocketSend().SendToBuddyTCP("FTP_INTRANS", "FTP_INTRANS|ZOR_DONE|1|1|||\n", peer);
    // Finished comes before the box so that its answer can tell this send from a later one. If the
    // member closes the window first and drops new files, the stage is Loaded and the answer
    // leaves that list alone.
    s.stage = Send::Finished;
    fileTransfer_.Changed();
    const QString text = s.failures == 0 ? "Transfer to " + s.name + " complete."
                                         : "Transfer to " + s.name + " completed with errors.";
    ShowMsgBox("OK", "Transfer Complete", text, [self = QPointer<ZorEngine>(this)](MsgBoxAnswer) {
        if (self && self->fileTransfer_.send.stage == Send::Finished) self->closeSendFTP();
    });
    tmrFTPLogOffin5s.start();
}

// Progress of the single file: after 400 of 1000 bytes the bar stands at 400 in a range of 0 to
// 1000.
void ZorEngine::ZorReceiver_FTPTransferring(const QString& TheLocalFile, qint64 TotalBytes, qint64 TheFileTotalBytes) {
    Send& s = fileTransfer_.send;
    if (s.stage != Send::Accepted || fileTransfer_.FTPSendCancelled) return;
    s.progress = "Sending " + TheLocalFile;
    s.barMin = 0;
    s.barMax = TheFileTotalBytes;
    s.barValue = TotalBytes;
    fileTransfer_.Changed();
}

// Moves only the highlighted row. The position itself, s.current, is advanced by the upload timer
// alone, so this event cannot make a file be skipped.
void ZorEngine::ZorReceiver_FTPFinished(const QString& TheLocalFile) {
    Send& s = fileTransfer_.send;
    if (s.stage != Send::Accepted || fileTransfer_.FTPSendCancelled) return;
    if (s.current + 1 >= s.paths.size()) return;   // the last: the end follows its wait
    s.selected = s.current + 1;
    s.progress = "Sending " + TheLocalFile;
    s.barValue = 0;
    fileTransfer_.Changed();
}

void ZorEngine::tmrFTPLogOffin5s_Timer() {
    tmrFTPLogOffin5s.stop();
    ZorSocketSend().FTPLogOff();
}

// Ends an upload the member has cancelled. The stage is closed before the link is called, so
// progress events raised during the log-off are refused.
void ZorEngine::endSendFTP(bool stopServerToo) {
    tmrFTPWait.stop();
    fileTransfer_.send.stage = Send::Closed;
    fileTransfer_.send.animating = fileTransfer_.send.counting = false;
    // The local FTP server may be taking a contact's files meanwhile: it is left to that receive.
    if (stopServerToo && fileTransfer_.rcv.stage == Rcv::Closed) ZorSocketSend().StopFTPServer();
    ZorSocketSend().FTPLogOff();
    fileTransfer_.Changed();
}

void ZorEngine::stopFileTransfers() {
    // The link takes its FTP client and server down with it; nothing of these transfers may act after the stop.
    tmrFTPWait.stop();
    tmrFTPLogOffin5s.stop();
    Send& s = fileTransfer_.send;
    // Taken before the stages are overwritten below. It decides only whether the windows are
    // updated and closed; the timers, flag and stages are reset in either case.
    const bool running = s.stage != Send::Closed || fileTransfer_.rcv.stage != Rcv::Closed;
    fileTransfer_.FTPSendCancelled = true;
    s.stage = Send::Closed;
    s.animating = s.counting = false;
    // Once this is Closed, frmRcvFTP_Unload returns at once, so closing the window below cannot
    // ask for a second stop of the server.
    fileTransfer_.rcv.stage = Rcv::Closed;
    if (!running) return;
    fileTransfer_.Changed();
    windows().CloseSendFTP();
    windows().CloseRcvFTP();
}

void ZorEngine::frmSendFTP_Unload() {
    Send& s = fileTransfer_.send;
    // From here on outcomes, acceptances and progress events for this send are ignored, whatever
    // its stage.
    fileTransfer_.FTPSendCancelled = true;
    // An upload under way ends at its next wait.
    if (s.stage != Send::Accepted) {
        // The timer's cancel branch is reached only in stage Accepted, so the other stages must be
        // closed here.
        s.stage = Send::Closed;
        s.animating = s.counting = false;
    }
    fileTransfer_.Changed();
}

void ZorEngine::closeSendFTP() {
    frmSendFTP_Unload();
    windows().CloseSendFTP();
}

// ---------------------------------------------------------------- receiving

void ZorEngine::ZorReceiver_RcvdFTPPutRequest(const QString& Text) {
    if (!profile().peerFileTransfers) return;
    Rcv& r = fileTransfer_.rcv;
    if (r.stage != Rcv::Closed) return;   // one receive at a time
    // Field 2 is the nick shown, 3 the address that later progress lines must come from, 5 the
    // total shown, 6 the announced number of files, and the names start at 7.
    const FieldArray line = FieldArray::split(Text, u'|');
    // No more names than the line holds, and no more than an offer may make.
    const int announced = int(std::clamp<qint64>(ZorWire::WholeNumber64(line.view(6)), 0, MaxFilesPerOffer));
    // An announced 5000 is first cut to 100. If the line's count() is 9, n then becomes 3 and only
    // fields 7 to 9 are read.
    const int n = std::min(announced, std::max(line.count() - 6, 0));
    QStringList names;
    for (int i = 0; i < n; ++i) {
        const QString name = offeredBaseName(line(7 + i));
        if (!name.isEmpty()) names << name;
    }
    // An offer without one usable name is dropped with no window shown.
    if (names.isEmpty()) return;
    const QString nick = line(2);
    r = Rcv();
    r.stage = Rcv::Offered;
    r.caption = "Incoming File Transfer from " + nick;
    r.name = nick;
    r.email = line(3);
    r.ipHold = line(4);
    r.offered = names;
    r.entries = names;
    r.selected = 0;
    r.progress = "Accept or Reject this Transfer";
    r.nFiles = QString::number(names.size());
    r.totalBytes = line(5) + " bytes";
    // The folder of an earlier receive is forgotten, so the member confirms one for each offer.
    fileTransfer_.FTPRcvFolder.clear();
    fileTransfer_.Changed();
    windows().ShowRcvFTP();
}

void ZorEngine::frmRcvFTP_SelectionChanged(const QString& sPath, bool) {
    Rcv& r = fileTransfer_.rcv;
    if (r.stage != Rcv::Offered) return;
    // Only shown: the folder is taken when the member confirms it.
    r.progress = "Save to Directory: " + sPath;
    fileTransfer_.Changed();
}

void ZorEngine::frmRcvFTP_FolderChosen(const QString& sPath) {
    Rcv& r = fileTransfer_.rcv;
    if (r.stage != Rcv::Offered) return;
    const QString& kept = fileTransfer_.FTPRcvFolder;
    // Neither the folder nor beginOffered changes here, so a folder confirmed earlier can still be
    // accepted.
    if (sPath.isEmpty()) {
        // Cancelled: what was confirmed before stands.
        r.progress = kept.isEmpty() ? "Accept or Reject this Transfer" : "Save to Directory: " + kept;
    } else if (writableFolder(sPath)) {
        fileTransfer_.FTPRcvFolder = QFileInfo(sPath).absoluteFilePath();
        r.progress = "Save to Directory: " + fileTransfer_.FTPRcvFolder;
        r.beginOffered = true;
    } else {
        // A folder that cannot be used also withdraws the one confirmed before it. Otherwise
        // Accept would save somewhere other than the folder last shown.
        fileTransfer_.FTPRcvFolder.clear();
        r.beginOffered = false;
        r.progress = "Cannot Save to Directory: " + sPath;
    }
    fileTransfer_.Changed();
}

void ZorEngine::frmRcvFTP_btnAccept_Click() {
    Rcv& r = fileTransfer_.rcv;
    if (r.stage != Rcv::Offered || !r.beginOffered) return;
    const QString folder = fileTransfer_.FTPRcvFolder;
    if (!writableFolder(folder)) {
        // Goes through the folder's own handler to clear it, withdraw Accept and show why. The "?"
        // replaces an empty path, which that handler would take as a cancel and so leave Accept
        // offered.
        frmRcvFTP_FolderChosen(folder.isEmpty() ? QString("?") : folder);
        return;
    }
    r.progress = "Beginning Transfer ...";
    fileTransfer_.Changed();
    // On failure the stage stays Offered and the folder is kept, so the member can press Accept
    // again or reject.
    if (!ZorSocketSend().AcceptFTPPutRequest(r.email, folder)) {
        ShowMsgBox("OK", "Error starting FTP Services",
                   "There was an error starting the FTP services.\rFile Transfer Aborted.\r(Check Port " +
                       QString::number(clsZorSocketSend::FTPPort()) + " on this PC.)");
        return;
    }
    // From this stage on, closing the window also stops the FTP server.
    r.stage = Rcv::Accepted;
    fileTransfer_.Changed();
}

void ZorEngine::frmRcvFTP_btnReject_Click() { closeRcvFTP(); }

void ZorEngine::frmRcvFTP_Unload() {
    Rcv& r = fileTransfer_.rcv;
    if (r.stage == Rcv::Closed) return;
    // Read before the stage changes. Only in Accepted is the server running for this receive:
    // while Offered it has not been started, and by Finished it has already stopped.
    const bool serverOurs = r.stage == Rcv::Accepted;
    r.stage = Rcv::Closed;   // first: the server's stop is then no news
    fileTransfer_.Changed();
    if (serverOurs) ZorSocketSend().StopFTPServer();
}

void ZorEngine::closeRcvFTP() {
    frmRcvFTP_Unload();
    windows().CloseRcvFTP();
}

void ZorEngine::ZorReceiver_FTPTransferStarted(const QString& TheLocalFile) {
    Rcv& r = fileTransfer_.rcv;
    if (r.stage != Rcv::Accepted) return;
    r.listEnabled = false;
    // Remains -1 when no entry contains the name, and the last row is then selected. The loop ends
    // at the first match.
    int at = -1;
    for (int i = 0; i < r.entries.size() && at < 0; ++i)
        if (r.entries[i].contains(TheLocalFile)) at = i;
    r.selected = at >= 0 ? at : int(r.entries.size()) - 1;
    r.progress = "Starting " + TheLocalFile;
    r.barMin = 0;
    fileTransfer_.Changed();
}

void ZorEngine::ZorReceiver_FTPServerTransferFinished(const QString&) {
    Rcv& r = fileTransfer_.rcv;
    // Counts what the local server itself reports as finished, independently of the sender's
    // progress lines. ZOR_DONE compares this count with the offer.
    if (r.stage == Rcv::Accepted) ++r.stored;
}

void ZorEngine::ZorReceiver_RcvdFTPInTrans(const QString& FromEmailAddress, const QString& TheLocalFile,
                                           qint64 TotalBytes, qint64 TheFileTotalBytes) {
    Rcv& r = fileTransfer_.rcv;
    // Progress lines count only when they come from the contact who made the offer, compared
    // without regard to case.
    if (r.stage != Rcv::Accepted || FromEmailAddress.compare(r.email, Qt::CaseInsensitive)) return;
    const int last = int(r.entries.size()) - 1;
    if (TheLocalFile == u"ZOR_NEXT") {
        // Held at the last entry: with three entries two ZOR_NEXT lines lead from 0 to 2, and a
        // third changes nothing.
        if (r.selected < last) ++r.selected;
        r.barValue = 0;
        fileTransfer_.Changed();
        return;
    }
    if (TheLocalFile == u"ZOR_DONE") {
        r.selected = last;
        // Set before the server is stopped, since the stop event acts only in Accepted. In the
        // other order a completed transfer could be reported as incomplete.
        r.stage = Rcv::Finished;
        fileTransfer_.Changed();
        ZorSocketSend().StopFTPServer();
        // Numbers are compared, not names: three files offered and two stored give false and the
        // message about errors.
        const bool whole = r.stored >= r.offered.size();
        auto close = [self = QPointer<ZorEngine>(this)](MsgBoxAnswer) {
            if (self && self->fileTransfer_.rcv.stage == Rcv::Finished) self->closeRcvFTP();
        };
        if (whole)
            ShowMsgBox("OK", "Transfer Successful", "Transfer from  " + r.name + " successful.\rTransfer Complete.",
                       close);
        else
            ShowMsgBox("OK", "Transfer Complete", "Transfer from  " + r.name + " completed with errors.", close);
        return;
    }
    // For other lines TheLocalFile is a file's name. The joined path is only shown; nothing is
    // written from here.
    r.progress = "Saving " + QDir(fileTransfer_.FTPRcvFolder).filePath(TheLocalFile);
    r.barMin = 0;
    r.barMax = TheFileTotalBytes;
    r.barValue = TotalBytes;
    fileTransfer_.Changed();
}

void ZorEngine::ZorReceiver_FTPServerStopped() {
    Rcv& r = fileTransfer_.rcv;
    // Only an unexpected stop gets past this test: ZOR_DONE, closing the window and the engine's
    // stop each change the stage before the server goes down.
    if (r.stage != Rcv::Accepted) return;
    // The server gave up waiting for the sender.
    r.stage = Rcv::Finished;
    r.progress = "Transfer Incomplete";
    fileTransfer_.Changed();
    ShowMsgBox("OK", "Transfer Incomplete", "Transfer from  " + r.name + " did not complete.",
               [self = QPointer<ZorEngine>(this)](MsgBoxAnswer) {
                   if (self && self->fileTransfer_.rcv.stage == Rcv::Finished) self->closeRcvFTP();
               });
}
