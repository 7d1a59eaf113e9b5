/*
 * Drives a real HTML display widget against a fake HTTP server and a temporary folder on disk, and
 * checks which addresses it loads, what it then shows and which signals it sends. A web page loads
 * in the background, so those tests call Navigate, wait until the widget is no longer busy, and
 * only then read the text, the address and the recorded signals. Pages from the local folder are
 * expected to be shown by the time Navigate returns, so nothing waits for them. The timeout test
 * moves the program's clock by hand instead of sleeping. The second fixture builds on the first,
 * adding a folder of local pages and a file beside it that must stay unreachable.
 */
#include "platform/ZorHTML.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include "FakeHttpServer.h"
#include "TestWait.h"
#include "platform/Clock.h"

using platform::ZorHTML;
using zortest::FakeHttpServer;

namespace {

// Encodes a plain picture in memory, so the server can hand out a real PNG. The tests recognise a
// picture by its size, so each one uses its own width and height.
QByteArray png(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Googletest builds a new fixture for each test, so the display, the server and the two lists
// start fresh every time.
class ZorHTMLTest : public ::testing::Test {
protected:
    FakeHttpServer server;
    ZorHTML html;
    QStringList completed, failed;

    void SetUp() override {
        QObject::connect(&html, &ZorHTML::DocumentComplete, [this](const QString& a) { completed << a; });
        // A failure is kept as one string, the address, a space and the status, so a test can
        // compare address and status at once, as in ".../gone.htm 404".
        QObject::connect(&html, &ZorHTML::NavigateError,
                         [this](const QString& a, int status) { failed << a + " " + QString::number(status); });
    }
    // Waits for the load to end, whether it succeeded or failed. True says only that nothing is
    // loading any more; the caller must look at completed, failed or the text to learn the
    // outcome.
    bool settled() {
        return zortest::waitFor([this] { return !html.Busy(); }) && !html.Busy();
    }
};

}  // namespace

TEST_F(ZorHTMLTest, ShowsAFetchedPageAndTellsWhenItIsComplete) {
    // The two escaped bytes are one accented letter in UTF-8. Read as Latin-1 they would become
    // two letters, and the last text check below would fail.
    server.setPage("/ad.htm", "<html><body><p>Spring offers</p><p>caf\xc3\xa9</p></body></html>");
    ASSERT_TRUE(html.Navigate(server.url("/ad.htm")));
    EXPECT_TRUE(html.Busy());
    ASSERT_TRUE(settled());
    EXPECT_EQ(completed, QStringList{server.url("/ad.htm")});
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_TRUE(html.toPlainText().contains("Spring offers"));
    EXPECT_TRUE(html.toPlainText().contains(QString::fromUtf8("caf\xc3\xa9")));
    EXPECT_EQ(html.LocationURL(), server.url("/ad.htm"));
}

TEST_F(ZorHTMLTest, LoadsOnlyWebAddresses) {
    html.setHtml("<p>before</p>");
    // Covers other schemes, addresses with no scheme, the empty string and a web scheme with no
    // host. No local folder is set here, so "/ad.htm" cannot count as a local page either.
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", "/ad.htm",
                                "ad.htm", "", "http://", "mailto:ann@ex.net"}) {
        EXPECT_FALSE(html.Navigate(QString::fromUtf8(address))) << address;
        EXPECT_FALSE(html.Busy()) << address;
    }
    EXPECT_TRUE(html.toPlainText().contains("before"));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ZorHTMLTest, AMissingPageIsAnErrorAndLeavesTheShownPage) {
    server.setPage("/ok.htm", "<p>first page</p>");
    ASSERT_TRUE(html.Navigate(server.url("/ok.htm")));
    ASSERT_TRUE(settled());
    // Navigate still returns true for a missing page, because the address itself is acceptable;
    // the 404 only becomes known later and arrives through the error signal.
    ASSERT_TRUE(html.Navigate(server.url("/gone.htm")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(failed, QStringList{server.url("/gone.htm") + " 404"});
    EXPECT_TRUE(html.toPlainText().contains("first page"));
}

TEST_F(ZorHTMLTest, FollowsARedirectToAnotherWebPage) {
    server.setPage("/old.htm", {302, "text/html", "", server.url("/new.htm").toLatin1()});
    server.setPage("/new.htm", "<p>moved here</p>");
    ASSERT_TRUE(html.Navigate(server.url("/old.htm")));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(html.toPlainText().contains("moved here"));
    // The address reported is the one the redirect ended at, not the one asked for.
    EXPECT_EQ(html.LocationURL(), server.url("/new.htm"));
}

TEST_F(ZorHTMLTest, DoesNotFollowARedirectToALocalFile) {
    server.setPage("/old.htm", {302, "text/html", "", "file:///etc/hostname"});
    // The first address is a good web address, so Navigate accepts it. The refusal comes when the
    // redirect arrives, and shows up as one error and no completed page.
    ASSERT_TRUE(html.Navigate(server.url("/old.htm")));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(completed.isEmpty());
    EXPECT_EQ(failed.size(), 1);
}

TEST_F(ZorHTMLTest, APageThatNeverAnswersIsGivenUpOnTheClock) {
    server.holdPath("/slow.htm");
    ASSERT_TRUE(html.Navigate(server.url("/slow.htm")));
    // The request must have reached the server before the clock moves, so that what times out is a
    // page left unanswered and not a connection still being made.
    ASSERT_TRUE(zortest::waitFor([this] { return server.requests().size() == 1; }));
    // Half the limit must leave the load running; the second half brings the total to the limit.
    // The load is expected to end inside advance itself, as Busy is read right after it without
    // waiting.
    platform::clock().advance(ZorHTML::TimeoutMs / 2);
    EXPECT_TRUE(html.Busy());
    platform::clock().advance(ZorHTML::TimeoutMs / 2);
    EXPECT_FALSE(html.Busy());
    // Status 0 marks a failure that is not an HTTP error status; the page that is too large
    // reports the same.
    EXPECT_EQ(failed, QStringList{server.url("/slow.htm") + " 0"});
}

TEST_F(ZorHTMLTest, APageTooLargeIsNotShown) {
    // One byte over the limit is the smallest page that must be refused.
    server.setPage("/big.htm", QByteArray(ZorHTML::MaxPageBytes + 1, 'a'));
    ASSERT_TRUE(html.Navigate(server.url("/big.htm")));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(completed.isEmpty());
    EXPECT_EQ(failed, QStringList{server.url("/big.htm") + " 0"});
}

TEST_F(ZorHTMLTest, FetchesThePagesPicturesButNeverReadsLocalFiles) {
    // The file really exists and holds a valid picture, so an empty result further down cannot
    // come from a missing file.
    const QString local = QDir::temp().filePath("zorhtml-local.png");
    QImage(4, 4, QImage::Format_RGB32).save(local);
    server.setPage("/logo.png", {200, "image/png", png(20, 10), {}});
    // Three cases in one page: a relative name that resolves to /logo.png on the server, a picture
    // the server does not have, and a local file.
    server.setPage("/pic.htm", "<p>x<img src=\"logo.png\"><img src=\"/none.png\"><img src=\"file://" +
                                   local.toUtf8() + "\"></p>");
    ASSERT_TRUE(html.Navigate(server.url("/pic.htm")));
    ASSERT_TRUE(settled());
    html.resize(400, 300);
    html.grab();   // painting the page asks for its pictures
    const QUrl logo(server.url("/logo.png"));
    // Pictures are fetched only after the page is complete, so settled() does not cover them. This
    // waits both for the request that will fail and for the logo to be in the document.
    ASSERT_TRUE(zortest::waitFor([&] { return server.requests().contains("/none.png") &&
                                              !html.document()->resource(QTextDocument::ImageResource, logo).value<QImage>().isNull(); }))
        << server.requests().join(",").toStdString();
    EXPECT_EQ(html.document()->resource(QTextDocument::ImageResource, logo).value<QImage>().size(), QSize(20, 10));
    EXPECT_TRUE(html.document()->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(local)).value<QImage>().isNull());
    // A picture that failed is asked for once, not again at every layout.
    html.document()->markContentsDirty(0, html.document()->characterCount());
    // Marking the whole text dirty forces a new layout, so this second painting would ask for the
    // missing picture again if its failure were not remembered.
    html.grab();
    EXPECT_EQ(server.requests().count("/none.png"), 1);
    QFile::remove(local);
}

TEST_F(ZorHTMLTest, AWebLinkOpensInTheDisplayAndOtherLinksAreIgnored) {
    server.setPage("/one.htm", "<a href=\"two.htm\">next</a>");
    server.setPage("/two.htm", "<p>second page</p>");
    ASSERT_TRUE(html.Navigate(server.url("/one.htm")));
    ASSERT_TRUE(settled());
    // The link signal is sent by hand in place of a mouse click, so the test needs no link
    // positions.
    emit html.anchorClicked(QUrl("file:///etc/passwd"));
    emit html.anchorClicked(QUrl("javascript:alert(1)"));
    EXPECT_FALSE(html.Busy());
    // A relative link resolves against the page shown, here to /two.htm on the server.
    emit html.anchorClicked(QUrl("two.htm"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(html.toPlainText().contains("second page"));
}

namespace {

// A program folder with its own pages, and a file beside it that no page may reach.
class ZorHTMLLocalTest : public ZorHTMLTest {
protected:
    // Deletes itself and everything in it when the fixture is destroyed.
    QTemporaryDir root;
    QString folder, outside;

    // The base SetUp must be called here, or no signal would be recorded. A fatal failure in this
    // method makes googletest skip the test body.
    void SetUp() override {
        ZorHTMLTest::SetUp();
        ASSERT_TRUE(root.isValid());
        folder = root.filePath("program");
        ASSERT_TRUE(QDir().mkpath(folder + "/help"));
        write(folder + "/logon.htm", "<p>Welcome</p><a href=\"help/next.htm\">next</a><img src=\"logo.png\">");
        write(folder + "/help/next.htm", "<p>Next local page</p>");
        QImage(6, 3, QImage::Format_RGB32).save(folder + "/logo.png");
        outside = root.filePath("secret.htm");
        write(outside, "<p>not for display</p>");
        html.setLocalFolder(folder);
    }
    // ASSERT_TRUE returns from the function it stands in, which must therefore return void. A
    // failed open marks the test as failed but does not stop the caller. The file is closed, and
    // its text flushed, when f goes out of scope.
    static void write(const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString fileUrl(const QString& path) const { return QUrl::fromLocalFile(path).toString(); }
};

}  // namespace

TEST_F(ZorHTMLLocalTest, ShowsTheProgramsOwnPagesWithTheirPictures) {
    ASSERT_TRUE(html.Navigate(fileUrl(folder + "/logon.htm")));
    EXPECT_FALSE(html.Busy());
    EXPECT_TRUE(html.toPlainText().contains("Welcome"));
    EXPECT_EQ(html.LocationURL(), fileUrl(folder + "/logon.htm"));
    EXPECT_EQ(completed, QStringList{fileUrl(folder + "/logon.htm")});
    const QUrl logo = QUrl::fromLocalFile(folder + "/logo.png");
    EXPECT_EQ(html.document()->resource(QTextDocument::ImageResource, logo).value<QImage>().size(), QSize(6, 3));
    // An absolute path is a local page too.
    ASSERT_TRUE(html.Navigate(folder + "/help/next.htm"));
    EXPECT_TRUE(html.toPlainText().contains("Next local page"));
}

TEST_F(ZorHTMLLocalTest, NoFileOutsideTheFolderIsShown) {
    // Both links lie inside the folder but lead out of it: link.htm straight to the outside file,
    // and up to the parent, so that up/secret.htm names the same file.
    ASSERT_TRUE(QFile::link(outside, folder + "/link.htm"));
    ASSERT_TRUE(QFile::link(root.path(), folder + "/up"));
    ASSERT_TRUE(QDir().mkpath(folder + "x"));   // a folder whose name begins with the program folder's
    // "programx" begins with "program", so comparing paths as plain text without a separator would
    // wrongly count this page as inside.
    write(folder + "x/logon.htm", "<p>beside</p>");
    html.setHtml("<p>before</p>");
    // Besides the ways out, the list has a missing file, the folder itself, and an existing page's
    // path under another host's name.
    for (const QString& address :
         {fileUrl(outside), "file://" + folder + "/../secret.htm", folder + "/../secret.htm",
          fileUrl(folder + "/link.htm"), fileUrl(folder + "/up/secret.htm"), fileUrl(folder + "/none.htm"),
          fileUrl(folder), QString("file:///etc/passwd"), "file://otherhost" + folder + "/logon.htm",
          fileUrl(folder + "x/logon.htm")}) {
        EXPECT_FALSE(html.Navigate(address)) << address.toStdString();
    }
    EXPECT_TRUE(html.toPlainText().contains("before"));
    EXPECT_TRUE(completed.isEmpty());
    // Without a folder no local page is shown at all.
    html.setLocalFolder({});
    // This same page opens in the test above, so only the missing folder can be the reason for the
    // refusal.
    EXPECT_FALSE(html.Navigate(fileUrl(folder + "/logon.htm")));
}

TEST_F(ZorHTMLLocalTest, AWebPageCannotLeadToALocalPageNorShowItsPictures) {
    server.setPage("/web.htm", "<p>web page</p>");
    ASSERT_TRUE(html.Navigate(server.url("/web.htm")));
    ASSERT_TRUE(settled());
    // The link names a page that Navigate would accept; it is ignored because the page now shown
    // came from the web.
    emit html.anchorClicked(QUrl::fromLocalFile(folder + "/logon.htm"));
    EXPECT_TRUE(html.toPlainText().contains("web page"));
    EXPECT_TRUE(html.document()->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(folder + "/logo.png"))
                    .value<QImage>()
                    .isNull());
    // A local page's link to another of the program's pages opens.
    ASSERT_TRUE(html.Navigate(fileUrl(folder + "/logon.htm")));
    // The same signal now works, because the page shown is local; the link resolves to next.htm in
    // the help folder.
    emit html.anchorClicked(QUrl("help/next.htm"));
    EXPECT_TRUE(html.toPlainText().contains("Next local page"));
}

TEST_F(ZorHTMLLocalTest, GoesBackAndForwardOverThePagesShown) {
    server.setPage("/one.htm", "<p>page one</p>");
    server.setPage("/two.htm", "<p>page two</p>");
    EXPECT_FALSE(html.GoBack());
    EXPECT_FALSE(html.GoForward());
    ASSERT_TRUE(html.Navigate(fileUrl(folder + "/logon.htm")));
    ASSERT_TRUE(html.Navigate(server.url("/one.htm")));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(html.Navigate(server.url("/gone.htm")));   // a page that fails is not in the history
    ASSERT_TRUE(settled());
    ASSERT_TRUE(html.Navigate(server.url("/two.htm")));
    ASSERT_TRUE(settled());

    // The history is now logon, one, two, without gone.htm, so one step back from two gives one.
    ASSERT_TRUE(html.GoBack());
    ASSERT_TRUE(settled());
    EXPECT_EQ(html.LocationURL(), server.url("/one.htm"));
    EXPECT_TRUE(html.toPlainText().contains("page one"));
    ASSERT_TRUE(html.GoBack());
    EXPECT_EQ(html.LocationURL(), fileUrl(folder + "/logon.htm"));
    EXPECT_FALSE(html.GoBack());
    ASSERT_TRUE(html.GoForward());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(html.toPlainText().contains("page one"));

    // A new page from the middle drops the pages ahead.
    ASSERT_TRUE(html.Navigate(folder + "/help/next.htm"));
    // The history was logon, one, two, with one shown. Opening next.htm there replaces two, giving
    // logon, one, next, so there is nothing ahead and one step back is one again.
    EXPECT_FALSE(html.GoForward());
    ASSERT_TRUE(html.GoBack());
    ASSERT_TRUE(settled());
    EXPECT_EQ(html.LocationURL(), server.url("/one.htm"));
}

TEST_F(ZorHTMLTest, RefreshKeepsThePagesPlaceInTheHistory) {
    server.setPage("/one.htm", "<p>page one</p>");
    ASSERT_TRUE(html.Navigate(server.url("/one.htm")));
    ASSERT_TRUE(settled());
    html.Refresh();
    ASSERT_TRUE(settled());
    // Had the refresh added an entry, page one would stand twice and going back would be possible.
    EXPECT_FALSE(html.CanGoBack());
    // A page that failed and then comes on a refresh is a page of its own.
    ASSERT_TRUE(html.Navigate(server.url("/late.htm")));
    ASSERT_TRUE(settled());
    server.setPage("/late.htm", "<p>late page</p>");
    // Refresh repeats the address last asked for, late.htm, although page one is still the page
    // shown. Its success adds an entry, so the step back below reaches page one.
    html.Refresh();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(html.toPlainText().contains("late page"));
    ASSERT_TRUE(html.GoBack());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(html.toPlainText().contains("page one"));
}
