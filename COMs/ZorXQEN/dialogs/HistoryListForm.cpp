/*
 * Base window for history lists: it lays out a grid, a hint frame, a progress bar and a print
 * button, and leaves the rows, their opening and the print lines to derived classes. A derived
 * class colours the window with SetListColors and calls StartFill, which centres it and schedules
 * ShowLast after the pause. ShowLast then runs the derived GetLast100 and sets the caption from
 * its count. Layout works in twips of the outer window size, so the inside height is converted
 * back before use.
 */
#include "HistoryListForm.h"

#include <QFontMetrics>
#include <algorithm>

#include "DialogKeys.h"
#include "ZorEngine.h"
#include "platform/PrintFile.h"
#include "platform/Shell.h"

using platform::twips;

namespace ZorXQEN {

namespace {

// The figures below are the system's, taken from the outer size: the inside plus a sizable frame and the caption.
constexpr int HistoryListFrameTwips = 2 * 3 * platform::TwipsPerPixel;
// Frame and caption are counted in pixels and turned into twips; at 15 twips to the pixel they
// come to 90 and 285.
constexpr int HistoryListCaptionTwips = 19 * platform::TwipsPerPixel;
constexpr int HistoryListFormWidth = 8055;
constexpr int HistoryListFormHeight = 5400;
constexpr int LeftOfList = 300;

}  // namespace

HistoryListForm::HistoryListForm(ZorEngine* engine, QWidget* parent, const QString& caption, Texts texts)
    : Form(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      ZorSGrid1(new platform::ZorSGrid(this)),
      Frame1(new QFrame(this)),
      btnPrint(new QPushButton("&Print", this)),
      ZorBar1(new platform::ZorBar(this)),
      engine_(engine),
      look_(engine),
      texts_(std::move(texts)) {
    setWindowTitle(caption);
    // The width is fixed while only a minimum is set for the height, which is why Form_Resize can
    // use a constant width.
    setFixedWidth(twips(HistoryListFormWidth - HistoryListFrameTwips));
    setMinimumHeight(twips(3000 - HistoryListFrameTwips - HistoryListCaptionTwips));
    resize(width(), twips(HistoryListFormHeight - HistoryListFrameTwips - HistoryListCaptionTwips));
    btnPrint->setToolTip("Print to WordPad");
    connect(ZorSGrid1, &platform::ZorSGrid::DblClick, this, [this](int row, int) { ZorSGrid1_DblClick(row); });
    connect(btnPrint, &QPushButton::clicked, this, &HistoryListForm::btnPrint_Click);
    connect(picLogo, &ClickLabel::clicked, this, &HistoryListForm::picLogo_Click);
    setTabOrder(ZorSGrid1, btnPrint);
    picLogo->setFocusPolicy(Qt::NoFocus);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &HistoryListForm::tmrOnTop_Timer);
    // Qt holds back the resize event of a hidden window until it is shown, so the first layout is
    // done by hand. Derived overrides cannot run during construction; the qualified name makes
    // that plain.
    HistoryListForm::Form_Resize();
}

void HistoryListForm::SetListColors() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    Frame1->setAutoFillBackground(true);
    Frame1->setPalette(palette());
    // Only labels already in the frame are found, so a derived class has to add its hints before
    // calling this.
    for (QLabel* l : Frame1->findChildren<QLabel*>()) setForeColor(l, fore);
    QPalette grid = ZorSGrid1->palette();
    grid.setColor(QPalette::Base, back);
    grid.setColor(QPalette::Text, fore);
    ZorSGrid1->setPalette(grid);
}

void HistoryListForm::StartFill(int count) {
    ZorBar1->setMin(0);
    ZorBar1->setMax(count);
    ZorBar1->setValue(0);
    // Nothing to print until the list is in.
    btnPrint->setEnabled(false);
    centreOnScreen();
    tmrOnTop.start();
    platform::singleShot(FillPause, this, [this] { ShowLast(); });
}

void HistoryListForm::ShowLast() {
    const int n = GetLast100();
    btnPrint->setEnabled(true);
    // A count of 12 gives "Last 12 " and the noun; zero gives the empty title and a message box,
    // which needs a living engine.
    if (n > 0) {
        setWindowTitle("Last " + QString::number(n) + " " + texts_.rowsNoun);
        return;
    }
    setWindowTitle(texts_.emptyTitle);
    if (engine_) engine_->ShowMsgBox("OK", texts_.emptyCaption, texts_.emptyText);
}

// Column numbers count from 1 here but from 0 in the view, hence the - 1. Say a text is 90 pixels
// wide: it needs 102, so a column of 80 grows by 22 and a giver of 200 shrinks to 178. Columns
// already wide enough keep their width, and the giver ends no narrower than 60.
void HistoryListForm::WidenToShow(std::initializer_list<std::pair<int, QString>> columns, int giver) {
    const QFontMetrics metrics = ZorSGrid1->fontMetrics();
    int wider = 0;
    for (const auto& [column, widest] : columns) {
        const int needed = metrics.horizontalAdvance(widest) + 12;   // and the cell's margins
        const int width = ZorSGrid1->columnWidth(column - 1);
        if (needed <= width) continue;
        ZorSGrid1->setColumnWidth(column - 1, needed);
        wider += needed - width;
    }
    ZorSGrid1->setColumnWidth(giver - 1, std::max(60, ZorSGrid1->columnWidth(giver - 1) - wider));
}

void HistoryListForm::btnPrint_Click() {
    const QString path = platform::PrintFile::Write("Msgs.txt", PrintLines());
    // An empty path means there is no file to open; the window closes either way.
    if (!path.isEmpty()) platform::OpenProgramFile(path);
    close();
}

void HistoryListForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void HistoryListForm::tmrOnTop_Timer() { makeTopmost(); }

void HistoryListForm::Form_Resize() {
    const int w = HistoryListFormWidth;
    // For an outer height of 5400 the list is 4470 high and the row under it starts at 4515. The
    // print button begins at 300 + 7545 - 1215 = 6630, so its right edge meets the list's at 7845.
    const int h = height() * platform::TwipsPerPixel + HistoryListFrameTwips + HistoryListCaptionTwips;
    place(ZorSGrid1, LeftOfList, 0, w - 510, h - 930);
    place(Frame1, LeftOfList, h - 885, 3840, 375);
    place(btnPrint, LeftOfList + w - 510 - 1215, h - 885, 1215, 375);
    place(ZorBar1, LeftOfList + 3960, h - 820, 2280, 240);
    picLogo->setGeometry(0, 0, twips(255), height());
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
}

void HistoryListForm::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

void HistoryListForm::keyPressEvent(QKeyEvent* event) {
    // The list passes Enter on: it opens the row in view, as a double click does.
    const bool handled = DialogKeys(this, event, [this] {
        // The view counts rows from 0 and the grid's handlers from 1, so the first row is passed
        // as 1. With no current row, Enter opens nothing.
        if (ZorSGrid1->currentIndex().isValid()) ZorSGrid1_DblClick(ZorSGrid1->currentIndex().row() + 1);
    });
    if (!handled) Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
