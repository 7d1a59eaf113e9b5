#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "CfxAppFixture.h"
#include "KeepGrab.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCFX_MDI/ColorBox.h"
#include "ZorCFX_MDI/frmColors.h"

namespace {

const QString PushedColors = "GENCOLOR|1|0|8421504|16777215|32768|8421504|16711680|0|Friends|Y|ARIAL|N|10|N||||\n";

}  // namespace

// The colouring page shown in an active main window, as an administrator sees it: a box can take the focus.
class ColoringTest : public CfxAppTest {
protected:
    void SetUp() override {
        CfxAppTest::SetUp();
        if (IsSkipped()) return;
        loggedIn();
        openLink();
        mdi->show();
        main->show();
        main->frameGeneralColoring->show();
        mdi->activateWindow();
        zortest::waitFor([this] { return mdi->isActiveWindow(); }, 1000);
    }
    // The page as the server's colouring record fills it, with nothing sent back.
    void fillFromServer() {
        ASSERT_TRUE(push(PushedColors, [this] { return main->picOnline->color() == 16711680u; }));
    }
    void fill(const QString& bordersVisible) {
        mdi->ZorCfx1_RcvdGenColor(bordersVisible, "1", "2", "3", "4", "5", "6", "7", "Caption", "N", "ARIAL", "N",
                                  "8", "N");
    }
    // Clicks a box with the mouse, as the administrator does to open the picker.
    static void click(QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    // Waits for the n-th colouring line and tells whether it is the last one the server has.
    QString colouringLine(int nth) {
        const QString line = lineAt("GENCOLOR", nth);
        zortest::waitFor([] { return false; }, 300);   // a line sent by mistake would arrive meanwhile
        EXPECT_EQ(server.linesOf("GENCOLOR").size(), nth) << server.linesOf("GENCOLOR").join("\n").toStdString();
        return line;
    }
};

TEST_F(ColoringTest, AReplyFillsThePageInItsOrderAndSendsNothingBack) {
    fillFromServer();
    EXPECT_TRUE(main->chkBordersVisible->isChecked());
    EXPECT_FALSE(main->frameBorderColors->isHidden());
    EXPECT_EQ(main->picBorderInner->color(), 0u);
    EXPECT_EQ(main->picBorderOutter->color(), 8421504u);
    EXPECT_EQ(main->picBackColor->color(), 16777215u);
    EXPECT_EQ(main->picWaiting->color(), 32768u);
    EXPECT_EQ(main->picOffline->color(), 8421504u);
    EXPECT_EQ(main->picCaptionForeColor->color(), 0u);
    EXPECT_EQ(main->txtCaption->text(), "Friends");
    EXPECT_TRUE(main->chkBold->isChecked());
    EXPECT_EQ(main->cmbCaptionFont->currentText(), "ARIAL");   // shown as the server wrote it
    EXPECT_FALSE(main->chkItalic->isChecked());
    EXPECT_EQ(main->cmbCaptionSize->currentText(), "10");
    EXPECT_FALSE(main->chkUnderline->isChecked());

    // A second record refills the page, still without a line back; the first line is the administrator's.
    ASSERT_TRUE(push("GENCOLOR|0|1|2|3|4|5|6|7|Pals|N|COURIER|Y|12|Y||||\n",
                     [this] { return main->picOnline->color() == 6u; }));
    EXPECT_TRUE(main->frameBorderColors->isHidden());
    EXPECT_TRUE(main->chkItalic->isChecked());
    EXPECT_TRUE(main->chkUnderline->isChecked());
    main->chkBold->click();
    EXPECT_EQ(colouringLine(1), "GENCOLOR|0|1|2|3|4|5|6|7|Pals|Y|COURIER|Y|12|Y||||");
}

TEST_F(ColoringTest, AChosenSwatchColoursTheBoxAndSendsOneLine) {
    fillFromServer();
    click(main->picOnline);   // the click opens the picker and sends nothing
    ASSERT_NE(main->Colors, nullptr);
    frmColors& picker = *main->Colors;
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.lblCaption->text(), "Select Online Color");
    EXPECT_EQ(picker.Target(), main->picOnline);
    zortest::keepGrab(main->frameGeneralColoring, "ZorCfx_GeneralColoring");
    zortest::keepGrab(picker, "ZorCfx_frmColors");

    picker.picColor_Click(20);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(main->picOnline->color(), 65280u);
    EXPECT_EQ(colouringLine(1), "GENCOLOR|1|0|8421504|16777215|32768|8421504|65280|0|Friends|Y|ARIAL|N|10|N||||");
    EXPECT_TRUE(main->Colors.isNull());   // a choice ends the picker

    // The box holds the focus now; a second choice for it still sends, once.
    click(main->picOnline);
    main->Colors->picColor_Click(22);
    EXPECT_EQ(colouringLine(2), "GENCOLOR|1|0|8421504|16777215|32768|8421504|16711680|0|Friends|Y|ARIAL|N|10|N||||");
}

TEST_F(ColoringTest, ThePickerOpensBesideItsBoxAndCloseOrEscapeChoosesNothing) {
    fillFromServer();
    click(main->picBackColor);
    frmColors& picker = *main->Colors;
    const QPoint corner = main->picBackColor->mapToGlobal(QPoint(main->picBackColor->width(),
                                                                 main->picBackColor->height()));
    EXPECT_NEAR(picker.x(), corner.x() + 200 / 15, 1);
    EXPECT_NEAR(picker.y(), corner.y() + 600 / 15, 1);
    EXPECT_EQ(picker.lblCaption->text(), "Select Back Color");

    // Opening it again for another box retargets the one picker.
    click(main->picBorderInner);
    EXPECT_EQ(main->Colors, &picker);
    EXPECT_EQ(picker.Target(), main->picBorderInner);
    EXPECT_EQ(picker.lblCaption->text(), "Select Border Inner Color");
    picker.btnClose->click();
    EXPECT_FALSE(picker.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->Colors.isNull());   // closed, the picker is gone

    main->OpenColorPicker(main->picWaiting, "Choose Start Color", 1400);   // as the side-bar page opens it
    ASSERT_FALSE(main->Colors.isNull());
    frmColors& again = *main->Colors;
    const QPoint waiting = main->picWaiting->mapToGlobal(QPoint(main->picWaiting->width(),
                                                                main->picWaiting->height()));
    EXPECT_NEAR(again.y(), waiting.y() + 1400 / 15, 1);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&again, &escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(main->picWaiting->color(), 32768u);

    // Nothing was chosen: the first line is the administrator's next change.
    main->chkUnderline->click();
    EXPECT_EQ(colouringLine(1), "GENCOLOR|1|0|8421504|16777215|32768|8421504|16711680|0|Friends|Y|ARIAL|N|10|Y||||");
}

TEST_F(ColoringTest, EachColourBoxOpensThePickerWithItsCaptionAndOffset) {
    fillFromServer();
    main->frameSideBarColor->show();
    const struct {
        ColorBox* box;
        const char* caption;
        int offsetY;   // twips below the box
    } pickerBoxes[] = {
        {main->picWaiting, "Select Waiting Color", 600},
        {main->picOffline, "Select OffLine Color", 600},
        {main->picOnline, "Select Online Color", 600},
        {main->picCaptionForeColor, "Select Caption Color", 600},
        {main->picBorderInner, "Select Border Inner Color", 600},
        {main->picBorderOutter, "Select Border Outer Color", 600},
        {main->picBackColor, "Select Back Color", 600},
        {main->picStartColor, "Choose Start Color", 1400},
        {main->picEndColor, "Choose End Color", 1400},
    };
    for (const auto& c : pickerBoxes) {
        click(c.box);
        ASSERT_TRUE(main->Colors) << c.caption;
        const frmColors& picker = *main->Colors;
        EXPECT_TRUE(picker.isVisible()) << c.caption;
        EXPECT_EQ(picker.Target(), c.box) << c.caption;
        EXPECT_EQ(picker.lblCaption->text(), c.caption);
        const int bottom = c.box->mapToGlobal(QPoint(0, c.box->height())).y();
        EXPECT_NEAR(picker.y(), bottom + c.offsetY / 15, 1) << c.caption;
        main->Colors->btnClose_Click();
    }
    // The end of the side bar takes a chosen colour like the others.
    click(main->picEndColor);
    main->Colors->picColor_Click(17);
    EXPECT_EQ(main->picEndColor->color(), 255u);
}

TEST_F(ColoringTest, TheSwatchesFollowTheirRowsAndColumns) {
    const std::pair<int, quint32> swatches[] = {
        {0, 0xFFFFFF}, {7, 0xFFC0FF}, {20, 0x00FF00}, {22, 0xFF0000}, {43, 0x004040}, {44, 0x004040}, {47, 0x400040},
    };
    for (const auto& [index, color] : swatches) EXPECT_EQ(frmColors::SwatchColor(index), color) << index;
    frmColors picker;
    EXPECT_EQ(picker.picColor[17]->color(), 0x0000FFu);   // pure red: the low byte is red
    EXPECT_EQ(picker.picColor[17]->colorText(), "255");
    EXPECT_EQ(picker.picColor[38]->colorText(), "8388608");
}

TEST_F(ColoringTest, BordersVisibleIsReadFromItsFirstLetter) {
    const std::pair<const char*, bool> values[] = {
        {"1", true}, {"True", true}, {"t", true}, {"Yes", true}, {"Y", true},
        {"0", false}, {"N", false}, {"", false}, {"False", false}, {"yes", false},
    };
    for (const auto& [text, ticked] : values) {
        fill(ticked ? "0" : "1");   // from the other state, so the fill really changes the box
        fill(text);
        EXPECT_EQ(main->chkBordersVisible->isChecked(), ticked) << text;
        EXPECT_EQ(main->frameBorderColors->isHidden(), !ticked) << text;
    }
    // Clearing it by hand hides the border boxes and sends 0 with the border colours still in the line.
    fill("1");
    main->chkBordersVisible->click();
    EXPECT_TRUE(main->frameBorderColors->isHidden());
    EXPECT_EQ(colouringLine(1), "GENCOLOR|0|1|2|3|4|5|6|7|Caption|N|ARIAL|N|8|N||||");
}

TEST_F(ColoringTest, AColourThatIsNoNumberKeepsItsBoxAndAnEmptyOneIsBlack) {
    fillFromServer();
    mdi->ZorCfx1_RcvdGenColor("1", "255", "blue", "", "x12", "65535", "", "16711680", "Friends", "Y", "ARIAL", "N",
                              "10", "N");
    EXPECT_EQ(main->picBorderInner->color(), 255u);
    EXPECT_EQ(main->picBorderOutter->color(), 8421504u);
    EXPECT_EQ(main->picBackColor->color(), 0u);
    EXPECT_EQ(main->picWaiting->color(), 32768u);
    EXPECT_EQ(main->picOffline->color(), 65535u);
    EXPECT_EQ(main->picOnline->color(), 0u);
    EXPECT_EQ(main->picCaptionForeColor->color(), 16711680u);
}

TEST_F(ColoringTest, TheFontIsSentInCapitalsWhateverTheListShows) {
    fillFromServer();
    const QStringList fonts = [this] {
        QStringList l;
        for (int i = 0; i < main->cmbCaptionFont->count(); ++i) l << main->cmbCaptionFont->itemText(i);
        return l;
    }();
    EXPECT_EQ(fonts, QStringList({"Arial", "Arial Black", "Broadway", "Comic Sans MS", "Courier", "MS Sans Serif",
                                  "Small Fonts", "Symbol", "Times New Roman"}));
    EXPECT_EQ(main->cmbCaptionSize->itemText(0), "6");
    EXPECT_EQ(main->cmbCaptionSize->count(), 13);

    const int comic = main->cmbCaptionFont->findText("Comic Sans MS");
    main->cmbCaptionFont->setCurrentIndex(comic);
    emit main->cmbCaptionFont->activated(comic);   // chosen from the list
    EXPECT_EQ(colouringLine(1),
              "GENCOLOR|1|0|8421504|16777215|32768|8421504|16711680|0|Friends|Y|COMIC SANS MS|N|10|N||||");

    const int size = main->cmbCaptionSize->findText("14");
    main->cmbCaptionSize->setCurrentIndex(size);
    emit main->cmbCaptionSize->activated(size);
    EXPECT_EQ(colouringLine(2),
              "GENCOLOR|1|0|8421504|16777215|32768|8421504|16711680|0|Friends|Y|COMIC SANS MS|N|14|N||||");
}

TEST_F(ColoringTest, TabbingIntoABoxOrLeavingTheCaptionSendsTheRecord) {
    fillFromServer();
    main->picBackColor->setFocus(Qt::TabFocusReason);   // unchanged: the record goes again as it is
    EXPECT_EQ(colouringLine(1), "GENCOLOR|1|0|8421504|16777215|32768|8421504|16711680|0|Friends|Y|ARIAL|N|10|N||||");

    main->txtCaption->setFocus(Qt::TabFocusReason);
    main->txtCaption->setText("Buddies");
    main->chkItalic->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(colouringLine(2), "GENCOLOR|1|0|8421504|16777215|32768|8421504|16711680|0|Buddies|Y|ARIAL|N|10|N||||");
}

TEST(ColorBoxTest, OnlyAMoveOfTheFocusIntoTheBoxOrAGivenFocusIsReported) {
    QWidget window;
    auto* box = new ColorBox(&window);
    int reported = 0;
    QObject::connect(box, &ColorBox::GotFocus, [&reported] { ++reported; });
    const std::pair<Qt::FocusReason, int> reasons[] = {
        {Qt::TabFocusReason, 1},          {Qt::BacktabFocusReason, 1}, {Qt::OtherFocusReason, 1},
        {Qt::ActiveWindowFocusReason, 0}, {Qt::PopupFocusReason, 0},
    };
    for (const auto& [reason, count] : reasons) {
        reported = 0;
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(box, &in);
        EXPECT_EQ(reported, count) << reason;
    }
    EXPECT_EQ(box->focusPolicy(), Qt::TabFocus);   // a click opens the picker without sending

    // Given the focus in a window that is not shown (so no focus event follows), it still reports once.
    reported = 0;
    box->GiveFocus();
    EXPECT_EQ(reported, 1);
}
