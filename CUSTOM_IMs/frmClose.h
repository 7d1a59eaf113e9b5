#pragma once
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "platform/Form.h"

// Asks before the messenger is closed; the member can turn the question off.
class frmClose : public platform::Form {
    Q_OBJECT
public:
    // closeProgram runs the main window's stop; the window takes the main window's colours.
    frmClose(const QColor& backColor, const QColor& foreColor, std::function<void()> closeProgram,
             QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QPushButton* btnDoNotClose;
    QPushButton* btnCloseProgram;
    QFrame* Line1;
    QCheckBox* chkDontShow;

    void btnDoNotClose_Click();
    void btnCloseProgram_Click();
    void chkDontShow_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> closeProgram_;
};
