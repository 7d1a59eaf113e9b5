/*
 * Lists the entries that come in one at a time through AddEntry(). The window opens with a waiting
 * text, which the first answer replaces with its count line. Form_Load() sets the look and starts
 * the timer that makes the window topmost.
 */
#include "frmWhosLists.h"

#include <QKeyEvent>
#include <QStyle>

#include "FormControls.h"

namespace ZorXQEN {

namespace {
// The label, list and button all end at 4440, for example 480 + 3960, which leaves 210 at the
// right.
constexpr int WhosListsFormWidth = 4650;
constexpr int WhosListsFormHeight = 3630;
}  // namespace

frmWhosLists::frmWhosLists(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      look_(engine) {
    setWindowTitle("Buddy Lists I am On");
    picLogo = new QLabel(this);
    place(picLogo, 0, 0, 345, WhosListsFormHeight);
    imgIcon = new QLabel(this);
    imgIcon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    place(imgIcon, 480, 120, 480, 480);
    lblWho = FormControls::label("  Getting Lists. One Moment Please ...", this, 1080, 240, 3360);
    List1 = new QListWidget(this);
    // The list puts each new entry in its sorted place, so answers may arrive in any order.
    List1->setSortingEnabled(true);
    place(List1, 480, 720, 3960, 1920);
    OKBtn = FormControls::button("&OK", this, 3240, 2760, 1200);
    OKBtn->setDefault(true);
    Timer1.setInterval(100);
    Timer1.setSingleShot(true);
    connect(&Timer1, &platform::Timer::timeout, this, &frmWhosLists::Timer1_Timer);
    connect(OKBtn, &QPushButton::clicked, this, &frmWhosLists::OKBtn_Click);
}

void frmWhosLists::Form_Load() {
    setBackColor(look_.BackColor());
    setForeColor(lblWho, look_.CaptionForeColor());
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    setFixedFormSize(WhosListsFormWidth, WhosListsFormHeight);
    centreOnScreen();
    OKBtn->setFocus();
    Timer1.start();
}

// The count line replaces the previous one, while entries add up; a repeated entry is listed
// twice.
void frmWhosLists::AddEntry(const QString& countLine, const QString& entry) {
    lblWho->setText(countLine);
    List1->addItem(entry);
}

void frmWhosLists::Timer1_Timer() {
    Timer1.stop();
    makeTopmost();
}

void frmWhosLists::OKBtn_Click() { close(); }

void frmWhosLists::keyPressEvent(QKeyEvent* event) {
    // Escape and Enter both just close, as there is nothing here to confirm or cancel.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OKBtn_Click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
