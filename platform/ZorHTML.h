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
// page's pictures. It shows HTML and pictures only (no scripts, no plug-ins) and reads nothing from the
// local disk, so a page from a server cannot reach the member's files. A link to another web page
// opens in the display; other links are ignored.
class ZorHTML : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr qint64 MaxPageBytes = 4 * 1024 * 1024;    // a larger page or picture is not shown
    static constexpr int MaxPictures = 64;                      // pictures fetched for one page
    static constexpr int TimeoutMs = 30000;                     // a page that takes longer is given up

    explicit ZorHTML(QWidget* parent = nullptr);
    ~ZorHTML() override;

    // Starts loading the page; false, and nothing changes, for an address that is not http or https.
    bool Navigate(const QString& address);
    void Stop();
    // The program's own pages: file addresses inside this folder are shown as well. None by default.
    void setLocalFolder(const QString& folder) { localFolder_ = folder; }
    // One page back or forward in the display's own history of pages shown; false when there is none.
    bool GoBack();
    bool GoForward();
    void Refresh();
    // The address of the page shown or being loaded (after redirects, once it has arrived).
    QString LocationURL() const { return location_.toString(); }
    bool Busy() const { return !page_.isNull(); }

    static bool IsLoadableURL(const QUrl& url);

signals:
    // The page is shown (its pictures may still be arriving).
    void DocumentComplete(const QString& address);
    // The page could not be shown: the HTTP status, or 0 when no answer came (refused, too large, timed out).
    void NavigateError(const QString& address, int statusCode);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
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
};

}  // namespace platform
