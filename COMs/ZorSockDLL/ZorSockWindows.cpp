#include "ZorSockWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "modZorSock.h"

namespace {
bool haveScreen() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

void DesktopZorSockWindows::ShowMsgBox(const QString& mode, const QString& caption, const QString& text) {
    auto& s = modZorSock::state();
    if (!haveScreen()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        s.MsgBoxOK = true;
        return;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, caption, text,
                                mode == "Y/N" ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, [box](int) {
        auto& st = modZorSock::state();
        const auto* clicked = box->clickedButton();
        if (clicked == box->button(QMessageBox::Yes)) st.MsgBoxYes = true;
        else if (clicked == box->button(QMessageBox::No)) st.MsgBoxNo = true;
        else st.MsgBoxOK = true;
    });
    box->show();
}

void DesktopZorSockWindows::ShowSystemMessage(const QString& text) {
    if (!haveScreen()) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}
