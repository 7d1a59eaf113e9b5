/*
 * Sends made-up drag-enter and drop events to a bare widget and checks which local files a
 * platform::FileDrop passes to its handler. Each event test attaches a FileDrop, runs dragAndDrop,
 * and compares the returned Outcome with what the handler put into a captured list. The handler
 * takes one of three forms: a single path, a list of paths, or a function that picks a list
 * handler by position. The tests create none of the files they name, so only the URLs count.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include "QtPrinters.h"
#include "platform/FileDrop.h"

namespace {

// What a drop of these URLs on the widget does: whether the drag was accepted, and whether the drop was.
struct Outcome {
    bool dragAccepted;
    bool dropAccepted;
};

Outcome dragAndDrop(QWidget& target, const QList<QUrl>& urls, const QPoint& at = QPoint(5, 5)) {
    QMimeData data;
    data.setUrls(urls);
    // Both events hold a bare pointer to data, so it has to outlive them. sendEvent delivers
    // before it returns, which is why the outcome can be read straight afterwards.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    // Sent even when the drag was refused, which a real drag would not do, so that dropAccepted
    // shows the drop handling's own decision.
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

}  // namespace

TEST(FileDrop, HandsTheFirstLocalFileToItsHandler) {
    QWidget target;
    QStringList got;
    new platform::FileDrop(&target, [&](const QString& path) { got << path; });
    EXPECT_TRUE(target.acceptDrops());

    const struct {
        const char* name;
        QList<QUrl> urls;
        bool accepted;
        QStringList handed;
    } cases[] = {
        {"one file", {QUrl::fromLocalFile("/tmp/face.jpg")}, true, {"/tmp/face.jpg"}},
        {"several, the first is taken",
         {QUrl::fromLocalFile("/tmp/a.gif"), QUrl::fromLocalFile("/tmp/b.gif")}, true, {"/tmp/a.gif"}},
        {"a web address before a file",
         {QUrl("http://example.com/x.gif"), QUrl::fromLocalFile("/tmp/c.gif")}, true, {"/tmp/c.gif"}},
        {"no file at all", {QUrl("http://example.com/x.gif")}, false, {}},
        {"nothing", {}, false, {}},
    };
    for (const auto& c : cases) {
        // The handler appends to the same list in each row; without this the second row would
        // still hold /tmp/face.jpg.
        got.clear();
        const Outcome o = dragAndDrop(target, c.urls);
        EXPECT_EQ(o.dragAccepted, c.accepted) << c.name;
        EXPECT_EQ(o.dropAccepted, c.accepted) << c.name;
        EXPECT_EQ(got, c.handed) << c.name;
    }
}

TEST(FileDrop, FirstLocalFileSkipsWhatIsNoLocalFile) {
    // The space must come back as a plain character, not as the %20 of an encoded URL.
    EXPECT_EQ(platform::FileDrop::FirstLocalFile({QUrl("ftp://h/x"), QUrl::fromLocalFile("/p/q r.gif")}), "/p/q r.gif");
    EXPECT_EQ(platform::FileDrop::FirstLocalFile({}), QString());
}

TEST(FileDrop, AListHandlerGetsEveryLocalFileInOrder) {
    QWidget target;
    // One entry per handler call, so one call with two paths differs from two calls with one path
    // each.
    QList<QStringList> got;
    new platform::FileDrop(&target, [&](const QStringList& paths) { got << paths; });
    const Outcome o = dragAndDrop(target, {QUrl::fromLocalFile("/tmp/a.gif"), QUrl("http://example.com/x.gif"),
                                           QUrl::fromLocalFile("/tmp/b c.txt")});
    EXPECT_TRUE(o.dropAccepted);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(got, (QList<QStringList>{{"/tmp/a.gif", "/tmp/b c.txt"}}));
    got.clear();
    EXPECT_FALSE(dragAndDrop(target, {QUrl("http://example.com/x.gif")}).dropAccepted);
    EXPECT_TRUE(got.isEmpty());
}

TEST(FileDrop, ATargetInPartsTakesFilesWhereAPartTakesThem) {
    QWidget target;
    QStringList got;
    // The left half takes files, the right half another way, the bottom strip none.
    new platform::FileDrop(&target, [&](const QPoint& at) -> platform::FileDrop::ListHandler {
        // An empty handler is how a part declines. The height is tested before the side, so the
        // strip runs under both halves: (5, 25) is refused although its x lies on the left.
        if (at.y() >= 20) return {};
        const QString side = at.x() < 50 ? "left:" : "right:";
        // side is copied because the outer lambda has returned by the time this handler runs; got
        // belongs to the test and outlives both.
        return [&got, side](const QStringList& paths) { got << side + paths.join(','); };
    });
    EXPECT_TRUE(target.acceptDrops());
    const QList<QUrl> files = {QUrl::fromLocalFile("/tmp/a.gif"), QUrl::fromLocalFile("/tmp/b.gif")};
    const struct {
        QPoint at;
        bool accepted;
        QStringList handed;
    } cases[] = {
        {{5, 5}, true, {"left:/tmp/a.gif,/tmp/b.gif"}},
        {{60, 5}, true, {"right:/tmp/a.gif,/tmp/b.gif"}},
        {{5, 25}, false, {}},
    };
    for (const auto& c : cases) {
        got.clear();
        const Outcome o = dragAndDrop(target, files, c.at);
        EXPECT_EQ(o.dragAccepted, c.accepted) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(o.dropAccepted, c.accepted) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(got, c.handed) << c.at.x() << "," << c.at.y();
    }
    // Where a part takes files, anything else is still refused.
    EXPECT_FALSE(dragAndDrop(target, {QUrl("http://example.com/x.gif")}).dragAccepted);
}
