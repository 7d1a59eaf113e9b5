/*
 * Checks that platform::StandardIcon puts off asking the style until a picture is needed, and then
 * draws the same as the style's own icon. The fixture wraps the running style in a counting proxy,
 * and the tests compare its count or its pictures with what the lazy icon gives.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include "platform/StandardIcon.h"

namespace {

// The application's style, counting the standard pictures asked of it.
class CountingStyle : public QProxyStyle {
public:
    explicit CountingStyle(const QString& base) : QProxyStyle(QStyleFactory::create(base)) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        ++asked;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    // Mutable because standardIcon is const in QStyle.
    mutable int asked = 0;
};

class StandardIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept as a name, not a pointer: setStyle deletes the style it replaces, so TearDown has
        // to create the base style afresh.
        base = QApplication::style()->name();
        style = new CountingStyle(base);
        QApplication::setStyle(style);   // the application owns it
    }
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(base)); }
    QString base;
    CountingStyle* style = nullptr;
};

TEST_F(StandardIconTest, TheStyleIsAskedOnlyWhenThePictureIsFirstWanted) {
    const QIcon icon = platform::StandardIcon(QStyle::SP_MessageBoxWarning);
    // Copies of a QIcon share one engine, so the picture fetched through the copy counts for both.
    const QIcon copy = icon;
    EXPECT_EQ(style->asked, 0);
    const QPixmap drawn = copy.pixmap(32, 32);
    EXPECT_EQ(style->asked, 1);
    // Another size and the list of sizes must come from the icon already fetched, leaving the
    // count at 1.
    copy.pixmap(16, 16);
    copy.availableSizes();
    EXPECT_EQ(style->asked, 1);
    ASSERT_FALSE(drawn.isNull());
}

TEST_F(StandardIconTest, DrawsAsTheStylesOwnPicture) {
    const QStyle::StandardPixmap kinds[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_DirHomeIcon,
                                            QStyle::SP_TrashIcon};
    for (QStyle::StandardPixmap which : kinds) {
        const QIcon lazy = platform::StandardIcon(which);
        const QIcon own = QApplication::style()->standardIcon(which);
        EXPECT_FALSE(lazy.isNull());
        EXPECT_EQ(lazy.availableSizes(), own.availableSizes()) << which;
        EXPECT_EQ(lazy.actualSize(QSize(24, 24)), own.actualSize(QSize(24, 24))) << which;
        EXPECT_EQ(lazy.pixmap(24, 24).toImage(), own.pixmap(24, 24).toImage()) << which;
        EXPECT_EQ(lazy.pixmap(16, 16, QIcon::Disabled).toImage(), own.pixmap(16, 16, QIcon::Disabled).toImage())
            << which;
    }
}

}  // namespace
