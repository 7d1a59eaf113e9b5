#pragma once
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include "platform/Timer.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// The HTML display: shows the web page at an http or https address, fetched with Qt Network, with the
// page's pictures. It shows HTML and pictures only (no scripts, no plug-ins). From the local disk it reads
// only the program's own pages, inside the one folder given to setLocalFolder, so a page from a server
// cannot reach the member's files. A link to another web page opens in the display; a link to a local
// page opens only from a local page; other links are ignored.
class ZorHTML : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr qint64 MaxPageBytes = 4 * 1024 * 1024;    // a larger page or picture is not shown
    static constexpr int MaxPictures = 64;                      // pictures fetched for one page
    static constexpr int TimeoutMs = 30000;                     // a page that takes longer is given up

    explicit ZorHTML(QWidget* parent = nullptr);
    ~ZorHTML() override;

    // Starts loading the page; false, and nothing changes, for an address that is neither http or https nor a
    // page inside the local folder (a file: address, or an absolute path). A local page is shown at once.
    bool Navigate(const QString& address);
    void Stop();
    // The program's own pages: files inside this folder (after resolving "..", and links to where they lead)
    // are shown as well. None by default.
    void setLocalFolder(const QString& folder) { localFolder_ = folder; }
    // One page back or forward in the display's own history of pages shown; false when there is none.
    bool GoBack();
    bool GoForward();
    bool CanGoBack() const { return historyAt_ > 0; }
    bool CanGoForward() const { return historyAt_ >= 0 && historyAt_ < history_.size() - 1; }
    void Refresh();
    // The address of the page shown or being loaded (after redirects, once it has arrived).
    QString LocationURL() const { return location_.toString(); }
    bool Busy() const { return !page_.isNull(); }

    static bool IsLoadableURL(const QUrl& url);
    // The real path of a local page or picture that may be shown, or empty.
    QString LocalPath(const QUrl& url) const;

signals:
    // The page is shown (its pictures may still be arriving).
    void DocumentComplete(const QString& address);
    // The page could not be shown: the HTTP status, or 0 when no answer came (refused, too large, timed out).
    void NavigateError(const QString& address, int statusCode);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    // Shows the page; `historyIndex` is the history entry it comes back to, or -1 for a new page.
    bool navigateTo(const QUrl& url, int historyIndex);
    void showLocalPage(const QString& path);
    void pageShown(const QUrl& url);
    void pageArrived();
    void pageFailed(int status);
    void fetchPicture(const QUrl& url);
    void pictureArrived(QNetworkReply* reply, const QUrl& url);
    void stopPictures();
    // Keeps a reply's body to the size limit: past it the reply is aborted.
    void limitSize(QNetworkReply* reply);

    QNetworkAccessManager* net_;
    QPointer<QNetworkReply> page_;
    QString localFolder_;
    QUrl asked_;          // the address given to Navigate
    QUrl location_;       // where the page came from
    Timer timeout_;
    QHash<QUrl, QImage> pictures_;
    QSet<QUrl> fetching_;
    QSet<QUrl> tried_;    // asked for once on this page: a picture that failed is not fetched again
    QList<QPointer<QNetworkReply>> pictureReplies_;
    QList<QUrl> history_;     // pages shown, oldest first
    int historyAt_ = -1;      // the entry shown
    int pendingHistory_ = -1; // the entry the page under way returns to, or -1 for a new one
};

}  // namespace platform
