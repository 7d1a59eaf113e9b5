#include "frmPrevMsgs.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <utility>
#include <algorithm>

#include "MsgHistory.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "platform/PrintFile.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

using platform::twips;

namespace ZorXQEN {

namespace {

// The figures below are the system's, taken from the outer size: the inside plus a sizable frame and the caption.
constexpr int FrameTwips = 2 * 3 * platform::TwipsPerPixel;
constexpr int CaptionTwips = 19 * platform::TwipsPerPixel;
constexpr int FormWidth = 8055;
constexpr int FormHeight = 5400;
constexpr int LeftOfList = 300;

}  // namespace

frmPrevMsgs::frmPrevMsgs(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      ZorSGrid1(new platform::ZorSGrid(this)),
      Frame1(new QFrame(this)),
      Label1{new QLabel("Double click row to view or delete  1 msg.", Frame1),
             new QLabel("Click column header to sort", Frame1)},
      btnPrint(new QPushButton("&Print", this)),
      btnClearHistory(new QPushButton("Clear History", this)),
      ZorBar1(new platform::ZorBar(this)),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Previous Messages");
    // Only the height changes.
    setFixedWidth(twips(FormWidth - FrameTwips));
    setMinimumHeight(twips(3000 - FrameTwips - CaptionTwips));
    resize(width(), twips(FormHeight - FrameTwips - CaptionTwips));
    btnPrint->setToolTip("Print to WordPad");
    Label1[0]->move(twips(60), twips(0));
    Label1[1]->move(twips(60), twips(180));
    connect(ZorSGrid1, &platform::ZorSGrid::DblClick, this, [this](int row, int) { ZorSGrid1_DblClick(row); });
    connect(ZorSGrid1, &platform::ZorSGrid::HeaderClick, this, &frmPrevMsgs::ZorSGrid1_ColumnClick);
    connect(btnPrint, &QPushButton::clicked, this, &frmPrevMsgs::btnPrint_Click);
    connect(btnClearHistory, &QPushButton::clicked, this, &frmPrevMsgs::btnClearHistory_Click);
    connect(picLogo, &ClickLabel::clicked, this, &frmPrevMsgs::picLogo_Click);
    setTabOrder(ZorSGrid1, btnClearHistory);
    setTabOrder(btnClearHistory, btnPrint);
    picLogo->setFocusPolicy(Qt::NoFocus);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmPrevMsgs::tmrOnTop_Timer);
    Form_Resize();
}

void frmPrevMsgs::SetMyColor() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    Frame1->setAutoFillBackground(true);
    Frame1->setPalette(palette());
    for (QLabel* l : Label1) setForeColor(l, fore);
    QPalette grid = ZorSGrid1->palette();
    grid.setColor(QPalette::Base, back);
    grid.setColor(QPalette::Text, fore);
    ZorSGrid1->setPalette(grid);
}

void frmPrevMsgs::Form_Load() {
    SetMyColor();
    Form_Resize();

    ZorSGrid1->setRedraw(false);
    ZorSGrid1->setDefaultRowHeight(19);
    const struct {
        const char* header;
        int width;
    } columns[] = {{"Date", 54}, {"Time", 48}, {"From", 84}, {"To", 84}, {"Message", 195}, {"!", 20}};
    for (const auto& c : columns) ZorSGrid1->AddColumn(c.header, c.header, Qt::AlignLeft, -1, c.width);
    // The message wraps; the record stays on one line, cut short.
    ZorSGrid1->setWordWrap(true);
    ZorSGrid1->setTextElideMode(Qt::ElideRight);
    ZorSGrid1->setRedraw(true);

    const QString count = platform::settings().get("ZorXKLD", "Msgs", "MsgCount", "0");
    ZorBar1->setMin(0);
    ZorBar1->setMax(std::clamp(ZorWire::WholeNumber(count), 0, MsgHistory::MaxRecords));
    ZorBar1->setValue(0);
    // Nothing to print until the list is in.
    btnPrint->setEnabled(false);
    centreOnScreen();
    tmrOnTop.start();
    platform::singleShot(FillPause, this, [this] { ShowLast(); });
}

void frmPrevMsgs::ShowLast() {
    const int n = GetLast100();
    btnPrint->setEnabled(true);
    if (n > 0) {
        setWindowTitle("Last " + QString::number(n) + " Messages");
        return;
    }
    setWindowTitle("No Old Messages");
    if (engine_) engine_->ShowMsgBox("OK", "No Messages", "You have not received any Messages");
}

int frmPrevMsgs::GetLast100() {
    // The whole history first, then the rows; a count beyond what the history keeps is not believed.
    const platform::SettingsStore::Section history = platform::settings().section("ZorXKLD", "Msgs");
    const int n = std::clamp(ZorWire::WholeNumber(history.get("MsgCount", "0")), 0, MsgHistory::MaxRecords);
    QList<QStringList> rows;
    for (int i = 1; i <= n; ++i) {
        ZorBar1->setValue(i);
        const QString record = history.get("MSG_" + QString::number(i));
        const QStringList f = record.split(u'|');
        const bool sent = f.value(0) == u"TO";
        rows << QStringList{f.value(2),
                            f.value(3),
                            sent ? QStringLiteral("Sent to ->") : f.value(1),
                            sent ? f.value(1) : QStringLiteral("<- Rcvd From"),
                            f.value(4),
                            record};
    }
    ZorSGrid1->setRedraw(false);
    ZorSGrid1->AppendRows(rows);
    SortNewestFirst(ColDate);
    // The system's widths are for its small type: a whole date and time show in any type, the message gives up
    // the room they take.
    const QFontMetrics metrics = ZorSGrid1->fontMetrics();
    int wider = 0;
    for (const auto& [column, widest] : {std::pair{ColDate, QStringLiteral("12/31/2000")},
                                         std::pair{ColTime, QStringLiteral("12:59 p")}}) {
        const int needed = metrics.horizontalAdvance(widest) + 12, width = ZorSGrid1->columnWidth(column - 1);
        if (needed <= width) continue;
        ZorSGrid1->setColumnWidth(column - 1, needed);
        wider += needed - width;
    }
    ZorSGrid1->setColumnWidth(ColMessage - 1, std::max(60, ZorSGrid1->columnWidth(ColMessage - 1) - wider));
    ZorSGrid1->setRedraw(true);
    ZorBar1->setValue(0);
    return n;
}

// Always newest first: the date with its time, or one other column alone.
void frmPrevMsgs::SortNewestFirst(int column) {
    ZorSGrid1->ClearSortKeys();
    const QList<int> keys = column == ColDate || column == ColTime ? QList<int>{ColDate, ColTime} : QList<int>{column};
    for (const int key : keys)
        ZorSGrid1->AddSortKey(key, platform::ZorSGrid::SortDescending, platform::ZorSGrid::SortDateTimeText);
    ZorSGrid1->Refresh();
}

void frmPrevMsgs::ZorSGrid1_ColumnClick(int column) { SortNewestFirst(column); }

void frmPrevMsgs::ZorSGrid1_DblClick(int row) {
    const QString record = ZorSGrid1->CellText(row, ColRecord);
    if (engine_ && !record.isEmpty()) engine_->windows().ShowViewOldMsgs(record, row);
}

void frmPrevMsgs::RemoveRecordRow(const QString& record, int row) {
    const int found = ZorSGrid1->FindRow([&](int r) { return ZorSGrid1->CellText(r, ColRecord) == record; }, row);
    if (found > 0) ZorSGrid1->RemoveRow(found);
}

void frmPrevMsgs::btnClearHistory_Click() {
    if (!engine_) return;
    engine_->ShowMsgBox("Y/N", "Delete All Old Messages ?", "Are you sure you want to delete all old messages ?",
                        [self = QPointer(this)](MsgBoxAnswer a) {
                            if (a != MsgBoxAnswer::Yes) return;
                            const bool cleared = MsgHistory::Clear();
                            if (!self || !self->engine_) return;
                            if (!cleared) {
                                self->engine_->ShowMsgBox("OK", "Old Messages Not Deleted",
                                                          "Your message history could not be deleted.");
                                return;
                            }
                            self->ZorSGrid1->ClearRows();
                            self->engine_->ShowMsgBox("OK", "Old Messages Deleted",
                                                      "Your message history has been deleted.");
                        });
}

QStringList frmPrevMsgs::PrintLines() const {
    QStringList lines;
    for (int row = 1; row <= ZorSGrid1->Rows(); ++row) {
        const auto cell = [&](int column) { return ZorSGrid1->CellText(row, column); };
        lines << cell(ColDate) + " " + cell(ColTime) + "\t" + cell(ColFrom) + "\t" + cell(ColTo)
              << "\t\t\t\t" + cell(ColMessage) << QString() << QString();
    }
    return lines;
}

void frmPrevMsgs::btnPrint_Click() {
    const QString path = platform::PrintFile::Write("Msgs.txt", PrintLines());
    if (!path.isEmpty()) platform::OpenProgramFile(path);
    close();
}

void frmPrevMsgs::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmPrevMsgs::tmrOnTop_Timer() { makeTopmost(); }

void frmPrevMsgs::Form_Resize() {
    const int w = FormWidth;
    const int h = height() * platform::TwipsPerPixel + FrameTwips + CaptionTwips;
    place(ZorSGrid1, LeftOfList, 0, w - 510, h - 930);
    place(Frame1, LeftOfList, h - 885, 3840, 375);
    place(btnPrint, LeftOfList + w - 510 - 1215, h - 885, 1215, 375);
    place(btnClearHistory, LeftOfList + w - 510 - 1215 - 1455, h - 885, 1335, 375);
    place(ZorBar1, LeftOfList + 3960, h - 820, 840, 240);
    picLogo->setGeometry(0, 0, twips(255), height());
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
}

void frmPrevMsgs::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

void frmPrevMsgs::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a button presses it; on the list it opens the row in view, as a double click does.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        else if (ZorSGrid1->currentIndex().isValid()) ZorSGrid1_DblClick(ZorSGrid1->currentIndex().row() + 1);
        return;
    default:
        Form::keyPressEvent(event);
    }
}

}  // namespace ZorXQEN
