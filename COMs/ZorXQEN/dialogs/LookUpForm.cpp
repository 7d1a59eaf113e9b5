/*
 * Lists the people found by a look-up and lets the user pick one to add as a contact. Form_Load
 * colours the window, creates the grid columns and lays everything out; Fill can then replace the
 * rows and show the total, which also shortens the window. A double click or Enter on a row copies
 * its cells into a request, opens the authorisation window through the engine and starts a
 * one-second timer that closes this one. Grid rows and columns count from 1 in these methods, from
 * 0 in the underlying view.
 */
#include "LookUpForm.h"

#include <QKeyEvent>
#include <QStyle>

#include "ZorEngine.h"

using platform::twips;

namespace ZorXQEN {

namespace {

constexpr int LookUpFormWidth = 5580;
constexpr int LookUpFormHeight = 6100;
constexpr int ShortFormHeight = 4200;   // once the number of matches is in
constexpr int LookUpFrameTwips = 2 * 3 * platform::TwipsPerPixel;
constexpr int LookUpCaptionTwips = 19 * platform::TwipsPerPixel;
constexpr int GridLeft = 480;
constexpr int GridTop = 480;

}  // namespace

LookUpForm::LookUpForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      Label1(new QLabel("Double Click on Row To Add To Contacts", this)),
      picTot(new QLabel(this)),
      lblTot(new QLabel(this)),
      lblNTotal(new QLabel(this)),
      ZorSGrid1(new platform::ZorSGrid(this)),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Look Up Results");
    picLogo->setFocusPolicy(Qt::NoFocus);
    place(Label1, GridLeft, 120, 3720, 255);
    picTot->setPixmap(style()->standardPixmap(QStyle::SP_FileDialogInfoView));
    place(picTot, 4260, 90, 300, 300);
    place(lblTot, 4620, 120, 720, 255);
    // The hidden label only holds the total; lblNTotal_Change copies it to lblTot, the one on
    // screen.
    lblNTotal->hide();
    Timer1.setInterval(1000);
    connect(&Timer1, &platform::Timer::timeout, this, &LookUpForm::Timer1_Timer);
    connect(ZorSGrid1, &platform::ZorSGrid::DblClick, this, [this](int row, int) { ZorSGrid1_DblClick(row); });
    connect(picLogo, &ClickLabel::clicked, this, &LookUpForm::picLogo_Click);
}

void LookUpForm::Form_Load() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    QPalette grid = ZorSGrid1->palette();
    grid.setColor(QPalette::Base, back);
    grid.setColor(QPalette::Text, fore);
    ZorSGrid1->setPalette(grid);
    setForeColor(Label1, fore);
    setForeColor(lblTot, fore);
    setFixedFormSize(LookUpFormWidth, LookUpFormHeight);
    centreOnScreen();
    // SetUpGrid appends columns, so they have to exist before Fill brings rows.
    SetUpGrid();
    Form_Resize();
}

void LookUpForm::SetUpGrid() {
    ZorSGrid1->setRedraw(false);
    const struct {
        const char* header;
        int width;
    } columns[] = {{"Email Address", 128}, {"Nick Name", 64}, {"First Name", 64}, {"Last Name", 64},
                   {"City, State", 74},    {"Country", 64},   {"Affiliate", 128}};
    for (const auto& c : columns) ZorSGrid1->AddColumn(c.header, c.header, Qt::AlignLeft, -1, c.width);
    // Hidden columns still take up their place, so rows given to Fill carry values for all seven,
    // in the order of the headers.
    for (const int hidden : {ColCityState, ColCountry, ColAffiliate}) ZorSGrid1->setColumnHidden(hidden - 1, true);
    ZorSGrid1->ClearRows();
    ZorSGrid1->ClearSortKeys();
    ZorSGrid1->AddSortKey(ColEmail, platform::ZorSGrid::SortAscending, platform::ZorSGrid::SortDateTimeText);
    ZorSGrid1->setRedraw(true);
}

void LookUpForm::Fill(const QList<QStringList>& rows, const QString& total) {
    // Redrawing is off while the rows are swapped, so the grid is not painted half filled. Earlier
    // results are cleared first, never added to.
    ZorSGrid1->setRedraw(false);
    ZorSGrid1->ClearRows();
    ZorSGrid1->AppendRows(rows);
    lblNTotal->setText(total);
    // QLabel has no signal for changed text, so the handler is called by hand after setText.
    lblNTotal_Change();
    ZorSGrid1->Refresh();
    ZorSGrid1->setRedraw(true);
}

void LookUpForm::lblNTotal_Change() {
    lblTot->setText(lblNTotal->text());
    // The change of height brings a resize event, and through it Form_Resize fits the grid to the
    // shorter window.
    setFixedFormSize(LookUpFormWidth, ShortFormHeight);
}

void LookUpForm::ZorSGrid1_DblClick(int row) {
    // A row outside 1 to Rows(), or a missing engine, is ignored, and the window then stays open.
    if (!engine_ || row < 1 || row > ZorSGrid1->Rows()) return;
    const auto cell = [&](int column) { return ZorSGrid1->CellText(row, column); };
    ZorXQENWindows::AuthReqFill fill;
    fill.panel = 2;
    fill.email = cell(ColEmail);
    fill.first = cell(ColFirst);
    fill.last = cell(ColLast);
    fill.nick = cell(ColNick);
    // The full name is used only when both parts are there: "Ann" and "Lee" give "Ann Lee", while
    // "Ann" alone gives the nickname.
    fill.name = fill.first.isEmpty() || fill.last.isEmpty() ? fill.nick : fill.first + ' ' + fill.last;
    engine_->windows().ShowAuthReqForm(fill);
    Timer1.start();
}

void LookUpForm::Timer1_Timer() {
    // The timer repeats by default, so it is stopped before closing; otherwise it would fire again
    // a second later.
    Timer1.stop();
    close();
}

void LookUpForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void LookUpForm::Form_Resize() {
    // Adding frame and caption turns the inside height into the outer one that the margins are
    // based on. For 4200 the grid gets 4200 - 855 - 480 = 2865 twips.
    const int h = height() * platform::TwipsPerPixel + LookUpFrameTwips + LookUpCaptionTwips;
    place(ZorSGrid1, GridLeft, GridTop, LookUpFormWidth - GridLeft - 240, h - 855 - GridTop);
    picLogo->setGeometry(0, 0, twips(345), height());
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
}

void LookUpForm::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

void LookUpForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a row asks to add that person, as a double-click does.
        if (const QModelIndex current = ZorSGrid1->currentIndex(); current.isValid())
            ZorSGrid1_DblClick(current.row() + 1);
        // Enter is used up here even when no row is current, so the base class does not act on it.
        return;
    default:
        Form::keyPressEvent(event);
    }
}

}  // namespace ZorXQEN
