// The control's own frame: every position computed from its width and height on each resize; then the host
// is told how wide the control is and where its list ends, so that it can place its own controls below.
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "Module1.h"
#include "ZorEngine.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"

namespace {

const char* const EndsProperty = "lineEnds";

int px(double twips) { return platform::twips(int(std::lround(twips))); }

// The room above a group's first row (the offline and waiting groups have the least).
constexpr int GroupCaptionHeight = 135;

}  // namespace

ZorEngine::TwipRect ZorEngine::Twips(const QWidget* control) const { return twips_.value(control); }

ZorEngine::TwipRect ZorEngine::Twips(const ContactRow::Part* part) {
    if (!part) return {};
    const QRectF r = part->twips();
    return {r.left(), r.top(), r.width(), r.height()};
}

void ZorEngine::PlaceTwips(ContactRow::Part* part, double left, double top, double width, double height) {
    if (!part) return;
    part->setGeometry(QRectF(left, top, width, height),
                      QRect(px(left), px(top), std::max(0, px(width)), std::max(0, px(height))));
}

void ZorEngine::PlaceTwips(QWidget* control, double left, double top, double width, double height) {
    if (!control) return;
    twips_.insert(control, {left, top, width, height});
    control->setGeometry(px(left), px(top), std::max(0, px(width)), std::max(0, px(height)));
}

ZorEngine::LineEnds ZorEngine::Ends(const QFrame* line) {
    const QVariantList v = line ? line->property(EndsProperty).toList() : QVariantList();
    if (v.size() != 4) return {};
    return {v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble()};
}

void ZorEngine::setLine(QFrame* line, double x1, double x2, double y1, double y2) {
    if (!line) return;
    line->setProperty(EndsProperty, QVariantList{x1, x2, y1, y2});
    // One pixel thick along its length.
    const int left = px(std::min(x1, x2)), top = px(std::min(y1, y2));
    if (y1 == y2) line->setGeometry(left, top, std::max(1, px(std::abs(x2 - x1))), 1);
    else line->setGeometry(left, top, 1, std::max(1, px(std::abs(y2 - y1))));
}

// The list's controls the layout places that the rest of the control does not make.
void ZorEngine::createListControls() {
    if (frameAnon) return;
    frameAnon = new QFrame(EnclosureFrame);
    frameAnon->hide();
    // The anonymous sender's picture and caption belong to its line.
    ImgAnon->setParent(frameAnon);
    lblAnon->setParent(frameAnon);
    btnAddAnon = new QPushButton(frameAnon);
    AnonPicClose = new QLabel(frameAnon);
    wbSysLogo = new QLabel(this);
    wbSysLogo->setAttribute(Qt::WA_TransparentForMouseEvents);   // the logo bar under it keeps its tip
    wbSysLogo->hide();
    frameBroadcast = new QFrame(this);
    frameBroadcast->hide();
    wbProvider = new QLabel(frameBroadcast);
    for (int i = 0; i < 8; ++i) {
        QFrame* divider = new QFrame(i == 1 ? FrameOnline : i == 3 ? FrameOffline : i == 4 ? FrameWaiting : BigFrame);
        divider->setFrameShape(QFrame::HLine);
        divider->setVisible(i == 1 || i == 3 || i == 4);
        Frame2.append(divider);
    }
    // A contact on line from a cell phone: the online dot with a small handset mark.
    WFOnlineImage = QPixmap(16, 16);
    WFOnlineImage.fill(Qt::transparent);
    QPainter p(&WFOnlineImage);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 160, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 11, 11);
    p.setBrush(Qt::black);
    p.drawRect(11, 7, 4, 8);
    // Fixed parts of the rows and dividers.
    for (int i = 0; i < MaxRows; ++i) {
        PlaceTwips(Buddy[i], 360, 0, 0, 240);
        PlaceTwips(BuddyStat[i], 60, 0, 240, 240);
        PlaceTwips(imgPhone[i], 0, 0, 240, 240);
        PlaceTwips(lblAppInd[i], 0, 0, 100, 240);
        lblAppInd[i]->setText(QStringLiteral("l"));
        PlaceTwips(BuddyFrame[i], 120, 0, 0, 240);
    }
    PlaceTwips(FrameOnline, 0, ParkedTop, 0, 255);
    PlaceTwips(FrameOffline, 0, ParkedTop, 0, 255);
    PlaceTwips(FrameWaiting, 0, ParkedTop, 0, 255);
    LblOnline->setText(QStringLiteral("Online"));
    LblOffline->setText(QStringLiteral("Offline"));
    LblWaiting->setText(QStringLiteral("Wait"));
    // A group's first row starts 135 twips below its caption's top and covers the rest: the caption stands
    // in that strip, in the largest font whose letters fit there.
    QFont captionFont = LblOnline->font();
    const int strip = platform::twips(GroupCaptionHeight);
    for (int size = 12; size > 6; --size) {
        captionFont.setPixelSize(size);
        if (QFontMetrics(captionFont).ascent() <= strip) break;
    }
    for (QLabel* l : {LblOnline, LblOffline, LblWaiting}) {
        l->setFont(captionFont);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        PlaceTwips(l, 90, 0, 900, GroupCaptionHeight);
    }
    PlaceTwips(lblContacts, 0, -20, 0, 300);
    PlaceTwips(lblAnon, 300, 0, 1200, 255);
    PlaceTwips(ImgAnon, 30, 0, 255, 255);
    PlaceTwips(imgDrop, 0, ParkedTop, 480, 480);
    PlaceTwips(imgRemindMe, 0, 20, 255, 255);
    PlaceTwips(imgEmailFlag, 30, ParkedTop, 255, 255);
    PlaceTwips(ImgSys, 60, 0, 255, 255);
    PlaceTwips(btnAdd, 90, 0, 400, 375);
    PlaceTwips(btnPref, 480, 0, 400, 375);
    PlaceTwips(btnChat, 870, 0, 400, 375);
    PlaceTwips(btnClientStatus, 1250, 0, 0, 375);
    PlaceTwips(VScroll1, 0, 10, 175, 0);
    PlaceTwips(BigFrame, -60, -100, 0, 0);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    setLine(LineHoriz[8], 60, 60, 60, 60);   // the heading's left rule; the layout moves its right end
    setLine(LineVert[10], 0, 0, 0, 0);
}

void ZorEngine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (resizing_) return;
    // The host sizes the control in pixels; a size given in twips that comes to these pixels stays as given.
    if (px(ScaleWidth_) != width()) ScaleWidth_ = width() * platform::TwipsPerPixel;
    if (px(ScaleHeight_) != height()) ScaleHeight_ = height() * platform::TwipsPerPixel;
    UserControl_Resize();
}

void ZorEngine::SetTwipsSize(double width, double height) {
    ScaleWidth_ = width;
    ScaleHeight_ = height;
    // A hidden control gets its resize event only when shown: lay it out now.
    const bool again = resizing_;
    resizing_ = true;
    resize(px(width), px(height));
    resizing_ = again;
    UserControl_Resize();
}

void ZorEngine::UserControl_Resize() {
    createListControls();

    // The control is never smaller than its heading and list need.
    const bool buttons = ShowControlButtons();
    const double B = buttons ? 3850 : 3435;
    if (ScaleHeight_ <= 2600 || ScaleWidth_ < 1620) {
        ScaleWidth_ = std::max(ScaleWidth_, 1620.0);
        ScaleHeight_ = std::max(ScaleHeight_, 2600.0);
        const bool again = resizing_;
        resizing_ = true;
        resize(px(ScaleWidth_), px(ScaleHeight_));
        resizing_ = again;
    }
    const double W = ScaleWidth_, H = ScaleHeight_;
    const double AC = AddlClearance();
    auto at = [&](double k) { return H - (B - k); };   // k below the top of a control 3850 high

    // Rows.
    const double rowWidth = W - 305;
    for (int i = 0; i < MaxRows; ++i) {
        const TwipRect r = Twips(BuddyFrame[i]);
        PlaceTwips(BuddyFrame[i], r.Left, r.Top, rowWidth, r.Height);
        const TwipRect c = Twips(Buddy[i]);
        PlaceTwips(Buddy[i], c.Left, c.Top, rowWidth - 680, c.Height);
        const TwipRect mark = Twips(lblAppInd[i]);
        PlaceTwips(lblAppInd[i], rowWidth - 100, mark.Top, mark.Width, mark.Height);
        const TwipRect phone = Twips(imgPhone[i]);
        PlaceTwips(imgPhone[i], rowWidth - 100 - 240, phone.Top, phone.Width, phone.Height);
    }

    // Border lines.
    setLine(LineHoriz[0], 0, W - 20, 0, 0);
    setLine(LineHoriz[1], W / 2 + 630, W - 80, 60, 60);
    setLine(LineHoriz[4], 60, W - 80, at(3360), at(3360));
    setLine(LineHoriz[5], buttons ? 60 : 0, buttons ? W - 80 : W, at(3410), at(3410));
    setLine(LineHoriz[6], 60, W - 80, at(3780), at(3780));
    setLine(LineHoriz[7], 0, W - 20, at(3830), at(3830));
    const LineEnds h8 = Ends(LineHoriz[8]);
    setLine(LineHoriz[8], h8.X1, W / 2 - 630, h8.Y1, h8.Y2);
    setLine(LineHoriz[9], 60, W - 80, at(2880), at(2880));
    setLine(LineHoriz[10], 60, W - 80, at(2940), at(2940));
    setLine(LineVert[0], 0, 0, 0, H);
    setLine(LineVert[1], 60, 60, 60, at(2880));
    setLine(LineVert[2], W - 80, W - 80, 60, at(2880));
    setLine(LineVert[3], W - 20, W - 20, 0, H);
    setLine(LineVert[4], 60, 60, at(3420), at(3780));
    setLine(LineVert[6], W - 80, W - 80, at(3420), at(3780));
    setLine(LineVert[8], W - 80, W - 80, at(2940), at(3360));
    setLine(LineVert[9], 60, 60, at(2940), at(3360));
    setLine(LineCaption[0], W / 2 + 630, W / 2 + 630, 60, 240);
    setLine(LineCaption[1], W / 2 - 630, W / 2 - 630, 60, 240);
    setLine(LineCaption[2], W / 2 - 630, W / 2 + 630, 240, 240);
    LineVert[4]->setVisible(buttons && BordersVisible());
    LineVert[6]->setVisible(buttons && BordersVisible());

    // The list's window, the anonymous sender's line in it, its scroll bar; the heading.
    const double enclosureWidth = W - 170;
    EnclosureHeight_ = H - B + 2520 - AC;
    PlaceTwips(EnclosureFrame, 90, 300, enclosureWidth, EnclosureHeight_);
    const TwipRect anon = Twips(frameAnon);
    const double anonWidth = W - 180;   // the last width the layout gives it
    PlaceTwips(frameAnon, 30, buttons ? H - 1820 - AC : H - 1400 - AC, anonWidth, anon.Height > 0 ? anon.Height : 255);
    const TwipRect bar = Twips(VScroll1);
    PlaceTwips(VScroll1, enclosureWidth - 180, 10, 175, bar.Height);
    const TwipRect big = Twips(BigFrame);
    PlaceTwips(BigFrame, -60, big.Top, big.Width, big.Height);
    const TwipRect heading = Twips(lblContacts);
    PlaceTwips(lblContacts, 0, -20, W, heading.Height);

    // Mail envelope and remind-me picture.
    const TwipRect mail = Twips(imgEmailFlag);
    PlaceTwips(imgEmailFlag, 30, EmailFlagFlashing ? mail.Top : ParkedTop, mail.Width, mail.Height);
    const TwipRect remind = Twips(imgRemindMe);
    PlaceTwips(imgRemindMe, W - 390, remind.Top, remind.Width, remind.Height);
    imgRemindMe->setVisible(profile().reminders && HasWirelessDelivery() && settings_.ShowWirelessIcons &&
                            !platform::settings().get("ZorXKLD", "Settings", "WirelessEmail").isEmpty());

    // The anonymous line's add button and close picture.
    const double anonButtonLeft = (W - 260) - 205;
    const TwipRect add = Twips(btnAddAnon);
    PlaceTwips(btnAddAnon, anonButtonLeft, add.Top, 225, 255);
    const TwipRect close = Twips(AnonPicClose);
    PlaceTwips(AnonPicClose, anonButtonLeft + 45, close.Top, close.Width, close.Height);

    // The drop picture.
    const TwipRect anonCaption = Twips(lblAnon);
    const TwipRect drop = Twips(imgDrop);
    const bool dropShown = UseBuddyDropTarget() && !profile().dropTargetAlwaysParked;
    PlaceTwips(imgDrop, anonCaption.Left + anonCaption.Width - 80, dropShown ? at(2580) - 60 : ParkedTop, drop.Width,
               drop.Height);
    imgDrop->setVisible(dropShown);

    // System picture, logo strip and the broadcast strip.
    const TwipRect sys = Twips(ImgSys);
    PlaceTwips(ImgSys, sys.Left, at(3030), sys.Width, sys.Height);
    const TwipRect sysBox = Twips(picSys);
    PlaceTwips(picSys, sysBox.Left, at(2950), W - 510, 390);
    picSys->hide();
    PlaceTwips(picLogoBar, 420, at(2950), W - 500, 390);
    picLogoBar->setToolTip(settings_.AppTitle);
    picLogoBar->show();
    if (settings_.StartColor.isEmpty()) settings_.StartColor = QStringLiteral("&H800000");
    if (settings_.EndColor.isEmpty()) settings_.EndColor = QStringLiteral("&HFF0000");
    if (UseSysLogo() || profile().sysLogoOnOwnBox) PlaceTwips(wbSysLogo, 420, at(2950), W - 500, 390);
    wbSysLogo->setVisible(profile().sysLogoOnOwnBox);
    PlaceTwips(frameBroadcast, Twips(frameBroadcast).Left, at(2950), W - 150, 390);
    PlaceTwips(wbProvider, 360, 0, (W - 150) - 360, 390 + 30);

    // The button row.
    const double buttonTop = at(3435);
    for (QPushButton* b : {btnAdd, btnPref}) {
        const TwipRect r = Twips(b);
        PlaceTwips(b, r.Left, buttonTop, 400, r.Height);
    }
    const TwipRect chat = Twips(btnChat);
    PlaceTwips(btnChat, chat.Left, buttonTop, 400, chat.Height);
    const bool chatShown = HasChatButton() && profile().chat;
    btnChat->setVisible(chatShown);
    const double statusLeft = chatShown ? 1250 : 878;
    const double statusWidth = chatShown ? W - 1324 : W - 965;
    PlaceTwips(btnClientStatus, statusLeft, buttonTop, statusWidth, Twips(btnClientStatus).Height);

    // The groups' frames and their rules.
    for (QFrame* frame : {FrameOnline, FrameOffline, FrameWaiting}) {
        const TwipRect r = Twips(frame);
        PlaceTwips(frame, r.Left, r.Top, W - 180, r.Height);
    }
    for (const int k : {1, 3, 4}) PlaceTwips(Frame2[k], 1080, 120, W - 1300, 15);
    PlaceTwips(Frame2[7], 1380, 120, W - 1780, 15);
    const TwipRect anonNow = Twips(frameAnon);
    PlaceTwips(frameAnon, anonNow.Left, anonNow.Top, W - 180, anonNow.Height);

    // The list's height and its scroll bar.
    const double bigHeight = 350.0 * ((contacts_.OnlineCount() > 0) + (contacts_.OfflineCount() > 0) + (contacts_.WaitingCount() > 0)) +
                             252.0 * std::clamp(contacts_.count(), 0, MaxBuddys);
    const double listHeight = std::max<double>(bigHeight, BigFrameHeight(contacts_.OnlineCount(), contacts_.OfflineCount(), contacts_.WaitingCount()));
    const TwipRect bigNow = Twips(BigFrame);
    PlaceTwips(BigFrame, bigNow.Left, bigNow.Top, W - 160, listHeight);
    applyScrollRange(listHeight);

    // The status button's text fits its width.
    const double statusButtonWidth = Twips(btnClientStatus).Width;
    QFont font = btnClientStatus->font();
    font.setPointSize(statusButtonWidth < 740 ? 6 : statusButtonWidth < 870 ? 7 : statusButtonWidth < 950 ? 8 : 10);
    btnClientStatus->setFont(font);

    if (!profile().hostHearsLayout) return;
    emit WidthChanged(float(W));
    emit ListBottomPositionChanged(float(Twips(EnclosureFrame).Top + Twips(EnclosureFrame).Height));
}
