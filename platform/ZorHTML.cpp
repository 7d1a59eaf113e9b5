/*
 * Loads a web page through Qt Network, or a page from one local folder, into a text browser and
 * keeps a history of what was shown. Every load passes through navigateTo, which gives up the work
 * under way and then either reads the file at once or starts a reply that ends in pageArrived or
 * pageFailed. Once the HTML is set, the document asks loadResource for pictures, and those from
 * the web are added as they arrive. page_ marks the one reply that still counts, and a single
 * timer covers page and pictures.
 */
#include "platform/ZorHTML.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTextDocument>

namespace platform {

namespace {

QNetworkRequest requestFor(const QUrl& url) {
    QNetworkRequest r(url);
    // Never from https down to http, and never to anything but a web address.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    r.setMaximumRedirectsAllowed(5);
    return r;
}

// The header's charset wins if Qt knows it, then what the HTML itself declares. Latin-1 comes last
// because it gives a character for every byte and so cannot fail.
QString decodePage(const QByteArray& body, const QByteArray& contentType) {
    const qsizetype at = contentType.toLower().indexOf("charset=");
    if (at >= 0) {
        // The 8 is the length of "charset=". From `text/html; charset="utf-8"; x=1` the steps here
        // leave utf-8.
        QByteArray name = contentType.mid(at + 8).trimmed();
        if (const qsizetype semi = name.indexOf(';'); semi >= 0) name.truncate(semi);
        name.replace('"', "");
        QStringDecoder byHeader(name.constData());
        if (byHeader.isValid()) return byHeader.decode(body);
    }
    if (const auto enc = QStringConverter::encodingForHtml(body)) return QStringDecoder(*enc).decode(body);
    return QString::fromLatin1(body);
}

}  // namespace

ZorHTML::ZorHTML(QWidget* parent) : QTextBrowser(parent), net_(new QNetworkAccessManager(this)) {
    // With link opening off, a click only emits anchorClicked, so the handler below decides what
    // may load.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QUrl target = location_.resolved(link);
        if (IsLoadableURL(target)) navigateTo(target, -1);
        // Only the program's own pages lead to other local pages.
        else if (!LocalPath(location_).isEmpty() && !LocalPath(target).isEmpty()) navigateTo(target, -1);
    });
    timeout_.setSingleShot(true);
    timeout_.setInterval(TimeoutMs);
    connect(&timeout_, &Timer::timeout, this, [this] {
        // A page already shown stays and merely loses its late pictures; an error is reported only
        // while a page is still awaited.
        stopPictures();
        if (page_) pageFailed(0);
    });
}

ZorHTML::~ZorHTML() { Stop(); }

bool ZorHTML::IsLoadableURL(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

QString ZorHTML::LocalPath(const QUrl& url) const {
    if (localFolder_.isEmpty() || !url.isValid() || !url.isLocalFile() || !url.host().isEmpty()) return {};
    const QString folder = QFileInfo(localFolder_).canonicalFilePath();
    const QFileInfo file(url.toLocalFile());
    const QString path = file.canonicalFilePath();   // ".." and links resolved; empty when it does not exist
    if (folder.isEmpty() || path.isEmpty() || !QFileInfo(path).isFile()) return {};
    // The slash keeps out sibling folders: with /app/help as the folder, /app/help2/a.html would
    // otherwise match.
    return path.startsWith(folder + u'/') ? path : QString();
}

bool ZorHTML::Navigate(const QString& address) {
    const QString text = address.trimmed();
    // An absolute path names a local page; anything else must be a whole address.
    const QUrl url = text.startsWith(u'/') && !localFolder_.isEmpty() ? QUrl::fromLocalFile(text)
                                                                       : QUrl(text, QUrl::StrictMode);
    return navigateTo(url, -1);
}

bool ZorHTML::navigateTo(const QUrl& url, int historyIndex) {
    const bool web = IsLoadableURL(url);
    const QString local = web ? QString() : LocalPath(url);
    if (!web && local.isEmpty()) return false;
    // Comes after the address checks, so a refused address leaves the current load running.
    Stop();
    // asked_ keeps this address for Refresh and error reports, while location_ moves to the final
    // address after redirects.
    asked_ = url;
    location_ = url;
    pendingHistory_ = historyIndex;
    if (!web) {
        showLocalPage(local);
        return true;
    }
    QNetworkReply* reply = net_->get(requestFor(url));
    page_ = reply;
    limitSize(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply != page_) return;   // a page given up or replaced meanwhile
        pageArrived();
    });
    timeout_.start();
    return true;
}

void ZorHTML::showLocalPage(const QString& path) {
    QFile file(path);
    if (file.size() > MaxPageBytes || !file.open(QIODevice::ReadOnly)) {
        emit NavigateError(asked_.toString(), 0);
        return;
    }
    // Reading one byte past the limit reveals a file that grew after its size was checked.
    const QByteArray body = file.read(MaxPageBytes + 1);
    if (body.size() > MaxPageBytes) {
        emit NavigateError(asked_.toString(), 0);
        return;
    }
    pictures_.clear();
    tried_.clear();
    document()->setBaseUrl(location_);
    setHtml(decodePage(body, {}));
    pageShown(location_);
    emit DocumentComplete(location_.toString());
}

// Example: with A, B, C in the history and A shown, a new page D drops B and C, leaving A, D with
// D current. Loading the last entry's address again adds no second entry.
void ZorHTML::pageShown(const QUrl& url) {
    if (pendingHistory_ >= 0 && pendingHistory_ < history_.size()) {
        historyAt_ = pendingHistory_;
        // The entry takes the address that finally answered, which a redirect may have changed
        // since the last visit.
        history_[historyAt_] = url;
    } else {
        // A new page drops the pages ahead of the one shown.
        history_.erase(history_.begin() + (historyAt_ + 1), history_.end());
        if (history_.isEmpty() || history_.last() != url) history_.append(url);
        historyAt_ = int(history_.size()) - 1;
    }
    pendingHistory_ = -1;
}

void ZorHTML::Stop() {
    timeout_.stop();
    if (QNetworkReply* r = page_) {
        // Cleared before the abort, because abort emits finished at once and the handler would
        // otherwise report a failure for a page given up on purpose.
        page_ = nullptr;
        r->abort();
    }
    stopPictures();
}

void ZorHTML::Refresh() {
    if (asked_.isEmpty()) return;
    // The page shown comes again in its own place; a page that never came is a new one.
    const bool shown = historyAt_ >= 0 && history_[historyAt_] == location_;
    navigateTo(asked_, shown ? historyAt_ : -1);
}

void ZorHTML::limitSize(QNetworkReply* reply) {
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // The total is -1 when the server does not announce a size, so the bytes received are
        // checked too.
        if (received > MaxPageBytes || total > MaxPageBytes) reply->abort();
    });
}

void ZorHTML::pageArrived() {
    QNetworkReply* reply = page_;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl finalUrl = reply->url();
    if (reply->error() != QNetworkReply::NoError || !IsLoadableURL(finalUrl) || status < 200 || status > 299) {
        // A 404 is reported as 404, but a reply aborted after a 200 header is reported as 0, since
        // that status would look like success.
        pageFailed(reply->error() == QNetworkReply::NoError || status >= 400 ? status : 0);
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.size() > MaxPageBytes) {
        pageFailed(0);
        return;
    }
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    page_ = nullptr;
    // Must precede setHtml: picture fetches it sets off may start this timer again for themselves.
    timeout_.stop();
    // Set before the HTML, since loadResource resolves picture addresses against it.
    location_ = finalUrl;
    pictures_.clear();
    tried_.clear();
    document()->setBaseUrl(finalUrl);
    setHtml(decodePage(body, contentType));
    pageShown(finalUrl);
    emit DocumentComplete(finalUrl.toString());
}

void ZorHTML::pageFailed(int status) {
    timeout_.stop();
    QNetworkReply* r = page_;
    page_ = nullptr;
    if (r) r->abort();
    emit NavigateError(asked_.toString(), status);
}

QVariant ZorHTML::loadResource(int type, const QUrl& name) {
    // An empty answer that is not null: the document would otherwise read a local file of that name.
    if (type != QTextDocument::ImageResource) return QByteArray();   // style sheets and the rest are not fetched
    const QUrl url = location_.resolved(name);
    // Layout can ask for the same picture repeatedly; those already decoded are answered from
    // here.
    if (const auto it = pictures_.constFind(url); it != pictures_.constEnd()) return *it;
    if (IsLoadableURL(url)) fetchPicture(url);
    else if (!LocalPath(location_).isEmpty()) {
        // A local page's own pictures, from the same folder only.
        const QString path = LocalPath(url);
        QImage image;
        QFile file(path);
        if (!path.isEmpty() && file.size() <= MaxPageBytes && file.open(QIODevice::ReadOnly) &&
            image.loadFromData(file.read(MaxPageBytes)))
            pictures_.insert(url, image);
        return image;
    }
    return QImage();   // shown once it arrives
}

void ZorHTML::fetchPicture(const QUrl& url) {
    // Failed pictures count towards the limit as well, and tried_ is emptied only when another
    // page is shown.
    if (tried_.contains(url) || tried_.size() >= MaxPictures) return;
    tried_.insert(url);
    fetching_.insert(url);
    QNetworkReply* reply = net_->get(requestFor(url));
    pictureReplies_ << reply;
    limitSize(reply);
    // The first picture starts the clock and later ones do not extend it, so a slow series still
    // ends.
    if (!timeout_.isActive()) timeout_.start();
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] { pictureArrived(reply, url); });
}

void ZorHTML::pictureArrived(QNetworkReply* reply, const QUrl& url) {
    reply->deleteLater();
    pictureReplies_.removeAll(reply);
    if (!fetching_.remove(url)) return;   // given up meanwhile
    // Done before the error checks, so that a failed last picture also stops the timer.
    if (fetching_.isEmpty() && !page_) timeout_.stop();
    if (reply->error() != QNetworkReply::NoError) return;   // a picture that does not load leaves its place empty
    const QByteArray bytes = reply->readAll();
    QImage image;
    if (bytes.size() > MaxPageBytes || !image.loadFromData(bytes)) return;
    pictures_.insert(url, image);
    document()->addResource(QTextDocument::ImageResource, url, image);
    // Lays the page out again with the picture's size.
    document()->markContentsDirty(0, document()->characterCount());
}

void ZorHTML::stopPictures() {
    // Both containers are emptied before any abort, because each abort runs pictureArrived at
    // once: it must find its address gone, and it edits pictureReplies_, which the loop therefore
    // cannot walk directly.
    fetching_.clear();
    const auto replies = std::exchange(pictureReplies_, {});
    for (const QPointer<QNetworkReply>& r : replies)
        if (r) r->abort();
}

// historyAt_ itself moves only in pageShown, so a step back that fails to load leaves the position
// unchanged.
bool ZorHTML::GoBack() { return CanGoBack() && navigateTo(history_[historyAt_ - 1], historyAt_ - 1); }

bool ZorHTML::GoForward() { return CanGoForward() && navigateTo(history_[historyAt_ + 1], historyAt_ + 1); }

}  // namespace platform
