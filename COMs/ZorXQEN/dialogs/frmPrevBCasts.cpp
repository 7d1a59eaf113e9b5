#include "frmPrevBCasts.h"

#include <QKeyEvent>
#include <algorithm>

#include "ZorEngine.h"
#include "ZorWire.h"
#include "frmBCast.h"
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

// The fields of a stored broadcast (index 0 is field 1), or nothing when the record is not one: it has to be a
// broadcast with its time of receipt.
QStringList broadcastFields(const QString& record) {
    const QStringList f = record.split(u'|');
    if (f.size() < 15 || f[0] != u"ZOR_BCAST") return {};
    return f;
}

}  // namespace

frmPrevBCasts::frmPrevBCasts(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      ZorSGrid1(new platform::ZorSGrid(this)),
      Frame1(new QFrame(this)),
      Label1(new QLabel("Double click row to view single B'Cast ", Frame1)),
      btnPrint(new QPushButton("&Print", this)),
      ZorBar1(new platform::ZorBar(this)),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Previous BroadCasts");
    setWindowIcon(QIcon(frmBCast::AlertIconFrame(1)));
    // Only the height changes.
    setFixedWidth(twips(FormWidth - FrameTwips));
    setMinimumHeight(twips(3000 - FrameTwips - CaptionTwips));
    resize(width(), twips(FormHeight - FrameTwips - CaptionTwips));
    btnPrint->setToolTip("Print to WordPad");
    Label1->move(twips(60), twips(60));
    connect(ZorSGrid1, &platform::ZorSGrid::DblClick, this, [this](int row, int) { ZorSGrid1_DblClick(row); });
    connect(btnPrint, &QPushButton::clicked, this, &frmPrevBCasts::btnPrint_Click);
    connect(picLogo, &ClickLabel::clicked, this, &frmPrevBCasts::picLogo_Click);
    setTabOrder(ZorSGrid1, btnPrint);
    picLogo->setFocusPolicy(Qt::NoFocus);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmPrevBCasts::tmrOnTop_Timer);
    Form_Resize();
}

void frmPrevBCasts::Form_Load() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    Frame1->setAutoFillBackground(true);
    Frame1->setPalette(palette());
    setForeColor(Label1, fore);
    QPalette grid = ZorSGrid1->palette();
    grid.setColor(QPalette::Base, back);
    grid.setColor(QPalette::Text, fore);
    ZorSGrid1->setPalette(grid);
    Form_Resize();

    ZorSGrid1->setRedraw(false);
    const struct {
        const char* header;
        int width;
        Qt::Alignment alignment;
    } columns[] = {{"Date", 48, Qt::AlignLeft}, {"Time", 48, Qt::AlignLeft}, {"From", 84, Qt::AlignLeft},
                   {"P", 20, Qt::AlignHCenter}, {"Subject", 260, Qt::AlignLeft}, {"!", 20, Qt::AlignLeft},
                   {"Text", 0, Qt::AlignLeft}};
    for (const auto& c : columns) ZorSGrid1->AddColumn(c.header, c.header, c.alignment, -1, c.width);
    ZorSGrid1->setColumnHidden(ColText - 1, true);
    ZorSGrid1->setRedraw(true);

    const QString count = platform::settings().get("ZorXKLD", "BCasts", "BCastCount", "0");
    ZorBar1->setMin(0);
    ZorBar1->setMax(std::clamp(ZorWire::WholeNumber(count), 0, MaxBCasts));
    ZorBar1->setValue(0);
    // Nothing to print until the list is in.
    btnPrint->setEnabled(false);
    centreOnScreen();
    tmrOnTop.start();
    platform::singleShot(FillPause, this, [this] { ShowLast(); });
}

void frmPrevBCasts::ShowLast() {
    const int n = GetLast100();
    btnPrint->setEnabled(true);
    if (n > 0) {
        setWindowTitle("Last " + QString::number(n) + " Broadcasts");
        return;
    }
    setWindowTitle("No Old Broadcasts");
    if (engine_) engine_->ShowMsgBox("OK", "No Broadcasts", "You have not received any Broadcasts");
}

int frmPrevBCasts::GetLast100() {
    // The whole history first, then the rows; a count beyond what the history keeps is not believed.
    const platform::SettingsStore::Section history = platform::settings().section("ZorXKLD", "BCasts");
    const int n = std::clamp(ZorWire::WholeNumber(history.get("BCastCount", "0")), 0, MaxBCasts);
    QStringList records;
    for (int i = 1; i <= n; ++i) records << history.get("BCAST_" + QString::number(i));

    ZorSGrid1->setRedraw(false);
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        ZorBar1->setValue(i + 1);
        const QStringList f = broadcastFields(records[i]);
        if (f.isEmpty()) continue;
        QString record = records[i];
        while (record.endsWith(u'\n') || record.endsWith(u'\r')) record.chop(1);   // shown on one line
        rows << QStringList{f[14].left(8),    f[14].right(8), f[6], f[2].left(1).toUpper(),
                            f[5],             record,         f[8]};
    }
    ZorSGrid1->AppendRows(rows);
    ZorSGrid1->ClearSortKeys();
    ZorSGrid1->AddSortKey(ColDate, platform::ZorSGrid::SortDescending, platform::ZorSGrid::SortDateTimeText);
    ZorSGrid1->AddSortKey(ColTime, platform::ZorSGrid::SortDescending, platform::ZorSGrid::SortDateTimeText);
    ZorSGrid1->Refresh();
    // The widths are the system's, for its small type: the date and the time show whole in any type, the subject
    // gives up what they take.
    int wider = 0;
    const int needed = ZorSGrid1->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00")) + 12;   // and margins
    for (const int c : {ColDate, ColTime}) {
        const int width = ZorSGrid1->columnWidth(c - 1);
        if (needed <= width) continue;
        ZorSGrid1->setColumnWidth(c - 1, needed);
        wider += needed - width;
    }
    ZorSGrid1->setColumnWidth(ColSubject - 1, std::max(60, ZorSGrid1->columnWidth(ColSubject - 1) - wider));
    ZorSGrid1->setRedraw(true);
    ZorBar1->setValue(0);
    return int(rows.size());
}

void frmPrevBCasts::ZorSGrid1_DblClick(int row) {
    const QString record = ZorSGrid1->CellText(row, ColRecord);
    if (engine_ && !record.isEmpty()) engine_->ShowStoredBCast(record);
}

QStringList frmPrevBCasts::PrintLines() const {
    QStringList lines;
    for (int row = 1; row <= ZorSGrid1->Rows(); ++row) {
        const auto cell = [&](int column) { return ZorSGrid1->CellText(row, column); };
        lines << cell(ColDate) + " " + cell(ColTime) + "\t" + cell(ColFrom) + "\t" + cell(ColP) + "\t" +
                     cell(ColSubject);
        // The text's own line breaks print as line breaks.
        lines << cell(ColText).replace(QChar(6), QStringLiteral("\r\n")) << QString() << QString();
    }
    return lines;
}

void frmPrevBCasts::btnPrint_Click() {
    const QString path = platform::PrintFile::Write("Msgs.txt", PrintLines());
    if (!path.isEmpty()) platform::OpenProgramFile(path);
    close();
}

void frmPrevBCasts::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmPrevBCasts::tmrOnTop_Timer() { makeTopmost(); }

void frmPrevBCasts::Form_Resize() {
    const int w = FormWidth;
    const int h = height() * platform::TwipsPerPixel + FrameTwips + CaptionTwips;
    place(ZorSGrid1, LeftOfList, 0, w - 510, h - 930);
    place(Frame1, LeftOfList, h - 885, 3840, 375);
    place(btnPrint, LeftOfList + w - 510 - 1215, h - 885, 1215, 375);
    place(ZorBar1, LeftOfList + 3960, h - 820, 2280, 240);
    picLogo->setGeometry(0, 0, twips(255), height());
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
}

void frmPrevBCasts::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

void frmPrevBCasts::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The list passes Enter on: it opens the row in view, as a double click does; on the button it prints.
        if (focusWidget() == btnPrint) btnPrint_Click();
        else if (ZorSGrid1->currentIndex().isValid()) ZorSGrid1_DblClick(ZorSGrid1->currentIndex().row() + 1);
        return;
    default:
        Form::keyPressEvent(event);
    }
}

}  // namespace ZorXQEN
