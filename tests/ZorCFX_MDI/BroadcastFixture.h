#pragma once
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "CfxAppFixture.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/modZorCfxCtl.h"
#include "platform/Form.h"

// The broadcast page after a log-on, with the link's connection open to the fake server. The server listens on
// an address of its own, so that these tests do not wait for others that use the common one.
class BroadcastFixture : public LinkedPageTest {
protected:
    BroadcastFixture() : LinkedPageTest("127.0.0.83") {}

    // The page as the administrator filled it in for the fire drill.
    void fillPage() {
        main->optBroadCastPriority[0]->setChecked(true);
        main->optStyle[0]->setChecked(true);
        main->cmbDays->setCurrentIndex(0);
        main->cmbHrs->setEditText("24");   // typed: the list ends at 23
        main->cmbMins->setCurrentIndex(0);
        main->txtSubject->setText("Fire drill");
        main->txtFromName->setText("Admin");
        main->txtReturnEmail->setText("admin@acme.com");
        main->txtBCastMessage->setPlainText("Leave now\nUse stairs");
        main->optJustify[1]->setChecked(true);
        main->txtMoreInfoHTMLLink->setText("http://acme/info");
    }

    void showPage() {
        main->HideAllFrames();
        platform::Form::place(main->frameBroadcast, 20, 60, 6555, 7955);
        main->frameBroadcast->show();
    }

    // Sends a line the link always sends and waits for it: the lines before it are all that went out.
    QStringList linesBeforeMarker() {
        mdi->ZorCfx1->SendGetAllUsers();
        if (lineAt("USERS", ++markers_).isEmpty()) return {"no marker"};
        QStringList out = server.lines();
        out.removeAll("USERS|DV-ZOR|secret|||");
        return out;
    }

    int markers_ = 0;
};
