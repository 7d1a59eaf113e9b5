/*
 * Shows the broadcast history in a grid and turns its rows into lines of text for printing. The
 * constructor builds the window and calls Form_Load, which sets up the six columns and the sort
 * key but no rows; those come through Fill. HistoryOpen spans the time from load to unload, and
 * every way of closing passes through closeEvent. PrintLines depends on the column order given in
 * Form_Load.
 */
#include "frmHistory.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>

#include "GridFill.h"
#include "PrintFile.h"
#include "platform/ZorSGrid.h"

namespace {
const QColor HistoryStripColor(0, 0, 128);
}

frmHistory::frmHistory(ZorCfxAppWindows& boxes, QWidget* parent)
    : platform::Form(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), boxes_(boxes) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Broadcast History for"));
    setFixedFormSize(9660, 6300);
    picStrip = new QFrame(this);
    picStrip->setAutoFillBackground(true);
    QPalette pal = picStrip->palette();
    pal.setColor(QPalette::Window, HistoryStripColor);
    picStrip->setPalette(pal);
    place(picStrip, 0, 0, 9660, 600);
    btnSave = new QPushButton(QStringLiteral("Print"), picStrip);
    place(btnSave, 120, 90, 975, 420);
    btnViewIt = new QPushButton(QStringLiteral("Exit"), picStrip);
    place(btnViewIt, 1200, 90, 975, 420);
    ZorSGrid1 = new platform::ZorSGrid(this);
    place(ZorSGrid1, 60, 660, 9420, 5100);
    Fill = new GridFill(ZorSGrid1, this);
    setTabOrder(ZorSGrid1, btnSave);
    setTabOrder(btnSave, btnViewIt);
    connect(btnSave, &QPushButton::clicked, this, &frmHistory::btnSave_Click);
    connect(btnViewIt, &QPushButton::clicked, this, &frmHistory::btnViewIt_Click);
    // Escape closes the window, as its close box does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, [this] { close(); });
    centreOnScreen();
    Form_Load();
}

void frmHistory::Form_Load() {
    HistoryOpen = true;
    // Drawing is held back until the columns are in place, then switched on again below.
    ZorSGrid1->setRedraw(false);
    ZorSGrid1->setDefaultRowHeight(RowHeight);
    // The priority column holds one letter: narrower than a header's usual least width.
    ZorSGrid1->horizontalHeader()->setMinimumSectionSize(PriorityWidth);
    // The order is a contract with PrintLines: columns 1 to 5 become the tabbed line and column 6,
    // the subject, gets its own.
    const struct {
        const char* header;
        int width;
    } columns[] = {{"Issue Date", 100}, {"ID #", 36},  {"P", PriorityWidth},
                   {"Exp. Date", 100},  {"From", 84}, {"Subject", 256}};
    for (const auto& c : columns)
        ZorSGrid1->AddColumn(QString::fromLatin1(c.header), QString::fromLatin1(c.header), Qt::AlignLeft, -1, c.width);
    ZorSGrid1->setRedraw(true);
    // Older keys are dropped first, leaving column 2, the ID, as the sole sort key.
    ZorSGrid1->ClearSortKeys();
    ZorSGrid1->AddSortKey(2, platform::ZorSGrid::SortAscending, platform::ZorSGrid::SortText);
}

void frmHistory::Form_Unload() {
    HistoryOpen = false;
    // Stops a fill still under way before the grid is deleted with the window.
    Fill->Cancel();
}

void frmHistory::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmHistory::btnViewIt_Click() { close(); }

QString frmHistory::StripCHR6(const QString& text) {
    // The replacement works in place, so it is done on a copy and the caller's text stays as it
    // was.
    QString out = text;
    return out.replace(QChar(6), QStringLiteral("\r\n"));
}

QStringList frmHistory::PrintLines() const {
    QStringList lines;
    // Rows and columns count from 1 here. Each row gives four entries, namely the tabbed cells,
    // the subject and two empty lines, so three broadcasts make twelve; an empty grid gives an
    // empty list.
    for (int r = 1; r <= ZorSGrid1->Rows(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 5; ++c) cells << ZorSGrid1->CellText(r, c);
        lines << cells.join(u'\t');
        lines << QStringLiteral("SUBJECT:  ") + StripCHR6(ZorSGrid1->CellText(r, 6));
        // Two empty lines after each broadcast.
        lines << QString() << QString();
    }
    return lines;
}

void frmHistory::btnSave_Click() { PrintFile::WriteAndOpen(boxes_, QString::fromLatin1(PrintFileName), PrintLines()); }
