/*
 * Asks the desktop's real question boxes both ways and presses the default button, checking that
 * it gives the expected answer.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "ZorCFX_MDI/ZorCfxAppWindows.h"

// The desktop's questions: Yes is the default button unless the question asks for No, and Escape answers No.
TEST(DesktopZorCfxAppWindows, QuestionsHaveTheirDefaultButtonAndAnswerOnce) {
    DesktopZorCfxAppWindows boxes;
    struct Case {
        bool defaultNo;
        QMessageBox::StandardButton expected;
    };
    for (const Case& c : {Case{false, QMessageBox::Yes}, Case{true, QMessageBox::No}}) {
        QList<bool> answers;
        auto answer = [&answers](bool yes) { answers << yes; };
        if (c.defaultNo)
            boxes.AskDefaultNo("Delete ?", "Confirm", answer);
        else
            boxes.Ask("Delete ?", "Confirm", answer);
        // Asking returns while the box is still open, so the test can fetch it and press a button
        // itself.
        QMessageBox* box = boxes.OpenQuestion();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->defaultButton(), box->button(c.expected));
        EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
        box->defaultButton()->click();
        // Comparing the whole list also catches an answer that is given twice.
        EXPECT_EQ(answers, QList<bool>{c.expected == QMessageBox::Yes});
    }
}
