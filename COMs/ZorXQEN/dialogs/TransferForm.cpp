/*
 * Builds the controls common to both transfer windows and refreshes them from a snapshot of the
 * transfer. A derived window calls loadLook to set colours, size and position, and showView
 * whenever there is a new state to show. The list, the total, the bar and the progress text get no
 * place here.
 */
#include "TransferForm.h"

#include <limits>

#include "ZorEngine.h"

namespace ZorXQEN {

namespace {

// Byte counts on a bar that counts in ints: a file beyond its reach is shown in proportion.
void showBytes(platform::ZorBar* bar, qint64 min, qint64 max, qint64 value) {
    // One scale serves both limits and the value. A maximum of 5,000,000,000 exceeds an int, so
    // the scale becomes 1024: the bar runs to 4,882,812, and a value of 2,500,000,000 stands at
    // 2,441,406.
    qint64 scale = 1;
    while (max / scale > std::numeric_limits<int>::max() || min / scale < std::numeric_limits<int>::min()) scale *= 1024;
    bar->setMin(int(min / scale));
    bar->setMax(int(max / scale));
    // The value is clamped before scaling; the inner qMax keeps the upper bound from falling below
    // the lower one, which qBound requires.
    bar->setValue(int(qBound(min, value, qMax(min, max)) / scale));
}

}  // namespace

TransferForm::TransferForm(ZorEngine* engine, const QString& frameCaption, Qt::WindowFlags flags, QWidget* parent)
    : BusyForm(shown_, OnTop::Never, parent, flags), engine_(engine), look_(engine) {
    picLogo = new ClickLabel(this);
    Frame1 = new QGroupBox(frameCaption, this);
    auto* nameLabel = new QLabel("Name :", Frame1);
    auto* emailLabel = new QLabel("Email :", Frame1);
    NameBox = new QLabel(Frame1);
    EmailBox = new QLabel(Frame1);
    lblTotalBytes = new QLabel(this);
    lstFiles = new QListWidget(this);
    ZorBar1 = new platform::ZorBar(this);
    lblProgress = new QLabel(this);
    lblProgress->setWordWrap(true);
    // By default a label renders text that looks like HTML as markup; plain format shows names and
    // addresses exactly as they come.
    for (QLabel* l : {NameBox, EmailBox, lblTotalBytes, lblProgress}) l->setTextFormat(Qt::PlainText);
    place(Frame1, 480, 60, 5640, 855);
    // These four labels are children of the frame, so their positions count from its corner, not
    // the window's.
    place(nameLabel, 120, 270, 720, 255);
    place(NameBox, 840, 270, 4680, 255);
    place(emailLabel, 120, 540, 720, 255);
    place(EmailBox, 840, 540, 4680, 255);
    connect(picLogo, &ClickLabel::clicked, this, &TransferForm::picLogo_Click);
}

void TransferForm::loadLook(int widthTwips, int heightTwips) {
    place(picLogo, 0, 0, 350, heightTwips);
    SetMyColor();
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    setFixedFormSize(widthTwips, heightTwips);
    centreOnScreen();
    load();
}

void TransferForm::SetMyColor() {
    setBackColor(look_.BackColor());
    const QColor fore = look_.CaptionForeColor();
    for (QLabel* l : findChildren<QLabel*>())
        if (l != picLogo && l->pixmap().isNull()) setForeColor(l, fore);
    setForeColor(Frame1, fore);
    QPalette p = lstFiles->palette();
    p.setColor(QPalette::Base, look_.BackColor());
    p.setColor(QPalette::Text, fore);
    lstFiles->setPalette(p);
}

void TransferForm::showView(const FileTransferState::View& v, const QString& defaultCaption) {
    setWindowTitle(v.caption.isEmpty() ? defaultCaption : v.caption);
    NameBox->setText(v.name);
    EmailBox->setText(v.email);
    lblTotalBytes->setText(v.totalBytes);
    // The list is rebuilt only when its entries differ, since clearing it on each progress update
    // would lose the current row and the scroll position.
    if (v.entries != shownEntries_) {
        shownEntries_ = v.entries;
        lstFiles->clear();
        lstFiles->addItems(v.entries);
    }
    // Checked against the count after any rebuild; a row outside the list, such as -1, leaves the
    // current row as it is.
    if (v.selected >= 0 && v.selected < lstFiles->count()) lstFiles->setCurrentRow(v.selected);
    lstFiles->setEnabled(v.listEnabled);
    lblProgress->setText(v.progress);
    showBytes(ZorBar1, v.barMin, v.barMax, v.barValue);
}

void TransferForm::picLogo_Click() { look_.OpenSideLogoURL(); }

}  // namespace ZorXQEN
