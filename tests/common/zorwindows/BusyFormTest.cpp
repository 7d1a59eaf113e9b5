#include <gtest/gtest.h>

#include <QWindow>
#include <memory>

#include "KeepGrab.h"
#include "NativeWindowWatch.h"
#include "frmUploading.h"
#include "frmWaitingForReply.h"
#include "platform/Clock.h"

namespace {

// Each window made and loaded as its carrier does, then shown.
template <class W>
std::unique_ptr<BusyForm> show(bool& shown) {
    auto w = std::make_unique<W>(shown);
    w->Form_Load();
    w->show();
    return w;
}

struct BusyWindowCase {
    const char* name;
    std::unique_ptr<BusyForm> (*show)(bool&);
};

const BusyWindowCase busyWindows[] = {
    {"frmWaitingForReply", show<frmWaitingForReply>},
    {"frmUploading", show<frmUploading>},
};

}  // namespace

// Going on top must not give the window a new native window: it would vanish and open again in its place.
TEST(BusyWindows, StayOneNativeWindowFromShowToClose) {
    for (const BusyWindowCase& c : busyWindows) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        const std::unique_ptr<BusyForm> w = c.show(shown);
        const QWindow* native = w->windowHandle();
        const WId id = w->winId();
        const int windows = zortest::visibleNativeWindows();
        const QRect at = w->geometry();
        zortest::NativeWindowWatch watch(w.get());

        platform::clock().advance(100);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(native->flags() & Qt::WindowStaysOnTopHint);   // asked of the window system, too
        platform::clock().advance(5000);
        EXPECT_EQ(w->windowHandle(), native);
        EXPECT_EQ(w->winId(), id);
        EXPECT_EQ(watch.winIdChanges, 0);
        EXPECT_EQ(watch.hides, 0);
        EXPECT_EQ(zortest::visibleNativeWindows(), windows);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->geometry(), at);

        w->close();
        EXPECT_EQ(watch.hides, 1);
        EXPECT_FALSE(shown);
    }
}

// Whatever font stands in for the designed one, every line of text shows whole inside the window.
TEST(BusyWindows, TheirTextsShowWhole) {
    for (const BusyWindowCase& c : busyWindows) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        const std::unique_ptr<BusyForm> w = c.show(shown);
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            SCOPED_TRACE(label->text().toStdString());
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height());
            } else {
                EXPECT_LE(label->sizeHint().width(), label->width());
                EXPECT_LE(label->sizeHint().height(), label->height());
            }
            EXPECT_TRUE(w->rect().contains(label->geometry()));
        }
        zortest::keepGrab(w.get(), QString("busy_") + c.name);
    }
}
