#include "DesktopXQENWindows.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "AboutForm.h"
#include "GenMsgBoxForm.h"
#include "LegendForm.h"
#include "Module1.h"
#include "PswdForm.h"
#include "StatusForm.h"
#include "WindowLook.h"
#include "frmMsgBox.h"

namespace ZorXQEN {

namespace {

bool haveScreen() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Each window is created when shown and goes when closed.
template <typename W>
W* newWindow() {
    auto* w = new W;
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

// Brings a window forward when it is already open; true when it was.
template <typename W>
bool raiseOpen(const QPointer<W>& w) {
    if (!w) return false;
    w->show();
    w->raise();
    return true;
}

// The engine's windows are put in as the library loads.
const bool installed = [] {
    Module1::setDesktopWindows(&DesktopXQENWindows::instance());
    return true;
}();

}  // namespace

DesktopXQENWindows::DesktopXQENWindows() = default;

DesktopXQENWindows::~DesktopXQENWindows() = default;

DesktopXQENWindows& DesktopXQENWindows::instance() {
    static DesktopXQENWindows windows;
    return windows;
}

void DesktopXQENWindows::ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                                    MsgBoxAnswered answered) {
    if (!haveScreen()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        // Answered as soon as the caller has returned, as a box closed without a button would be.
        if (answered) {
            const MsgBoxAnswer a = mode == "Y/N" ? MsgBoxAnswer::No : MsgBoxAnswer::OK;
            QTimer::singleShot(0, QCoreApplication::instance(), [answered, a] { answered(a); });
        }
        return;
    }
    auto* box = newWindow<frmMsgBox>();
    box->setMessage(mode, caption, text, std::move(answered));
    boxes_.removeAll(nullptr);
    boxes_ << box;
    box->Form_Load();
    box->show();
}

void DesktopXQENWindows::CloseMsgBoxes() {
    // Each box answers as if closed without a button; an answer may open or close other boxes.
    const QList<QPointer<frmMsgBox>> boxes = std::exchange(boxes_, {});
    for (const QPointer<frmMsgBox>& b : boxes)
        if (b) b->close();
}

QList<frmMsgBox*> DesktopXQENWindows::openBoxes() const {
    QList<frmMsgBox*> open;
    for (const QPointer<frmMsgBox>& b : boxes_)
        if (b && b->isVisible()) open << b;
    return open;
}

PswdForm* DesktopXQENWindows::pswdForm() const { return pswdForm_; }
StatusForm* DesktopXQENWindows::statusForm() const { return statusForm_; }
GenMsgBoxForm* DesktopXQENWindows::genMsgBoxForm() const { return genMsgBoxForm_; }
AboutForm* DesktopXQENWindows::aboutForm() const { return aboutForm_; }
LegendForm* DesktopXQENWindows::legendForm() const { return legendForm_; }

void DesktopXQENWindows::ShowPswdForm() {
    if (!haveScreen() || raiseOpen(pswdForm_)) return;
    pswdForm_ = newWindow<PswdForm>();
    pswdForm_->Form_Load();
    pswdForm_->show();
}

void DesktopXQENWindows::ShowStatusForm(const QString& caption, const QString& reason) {
    if (!haveScreen()) return;
    const bool open = statusForm_;
    if (!open) statusForm_ = newWindow<StatusForm>();
    StatusForm* f = statusForm_;
    f->setWindowTitle(caption);
    f->picReason->setPixmap(WindowLook::StatusPicture(caption == StatusForm::AwayCaption ? "AWAY" : "DND"));
    if (!open) f->Form_Load();
    f->ReasonBox->setPlainText(reason);
    f->show();
}

void DesktopXQENWindows::ShowGenMsgBox(const QString& /*text*/) {
    // The window shows no text of its own: the notice is the window and its advertisement band.
    if (!haveScreen() || raiseOpen(genMsgBoxForm_)) return;
    genMsgBoxForm_ = newWindow<GenMsgBoxForm>();
    genMsgBoxForm_->Form_Load();
    genMsgBoxForm_->show();
}

void DesktopXQENWindows::ShowAboutForm() {
    if (!haveScreen() || raiseOpen(aboutForm_)) return;
    aboutForm_ = newWindow<AboutForm>();
    aboutForm_->Form_Load();
    aboutForm_->show();
}

void DesktopXQENWindows::ShowLegendForm() {
    if (!haveScreen() || raiseOpen(legendForm_)) return;
    legendForm_ = newWindow<LegendForm>();
    static const char* const presences[LegendForm::Rows] = {"AVAIL", "AWAY", "DND", "OFFLINE", "AUTH"};
    for (int i = 0; i < LegendForm::Rows; ++i) legendForm_->Image[i]->setPixmap(WindowLook::StatusPicture(presences[i]));
    legendForm_->Form_Load();
    legendForm_->show();
}

}  // namespace ZorXQEN
