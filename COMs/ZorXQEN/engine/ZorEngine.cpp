// The engine's public surface: its widgets, its properties with what setting them does, and the
// design-time properties kept by the host.
#include "EngineSettings.h"
#include "ZorEngine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <cmath>
#include <exception>
#include <optional>
#include <type_traits>

#include "Module1.h"
#include "PropertyBag.h"
#include "DesktopXQENWindows.h"
#include "ServerList.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/UserFolders.h"

namespace {

// The maker's web address, where the system gives no other.
const QString kInvitationWebAddress = QStringLiteral("http://www.zorvan.com");

// The spelling must stay as it is: boolFrom reads these words back, and RaiseEventUserSettings
// compares the stored text with them exactly, so another form would cause a write at each start.
QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// "True"/"False" in any letter case, or a number (0 is False); anything else keeps the fallback.
bool boolFrom(const QString& text, bool fallback) {
    // Blanks around the value do not count. The words are tried before the number, so " true " is
    // True, "-1" and "0.5" are True as numbers other than 0, "0" is False, and an empty text or
    // "yes" gives the fallback.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? n != 0 : fallback;
}

// A number from the bag that its property can hold; anything else keeps the property as it is.
template <typename T>
std::optional<T> numberFrom(const QString& text) {
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(n)) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // The range is the union of signed and unsigned 16-bit values, so a port of 40000 passes
        // as well as -1, while 70000 is refused. Testing before the rounding also keeps qRound
        // inside what an int can hold.
        if (n < -32768 || n > 65535) return std::nullopt;   // 16-bit values, ports up to 65535
        // A fraction is rounded, not cut: "80.6" gives 81.
        return T(qRound(n));
    } else {
        // Converting a double that is too large for a float is undefined in C++; the bound lies
        // just under the largest float, about 3.4e38.
        if (std::abs(n) > 3.0e38) return std::nullopt;
        return T(n);
    }
}

// Written in decimal, whatever form the table uses: 0x8000000F goes into the bag as "2147483663".
// The number must stay unsigned here, or colours with the top bit set would come out negative.
QString colourText(quint32 c) { return QString::number(c); }

// An edition's default as the bag holds it.
QString bagText(const QString& v) { return v; }
// ZOR_EDITION calls bagText by the type of the field in bagDefaults, so that type decides the
// text. A default held as a plain char pointer would choose this overload rather than the QString
// one, because C++ prefers the built-in conversion to bool.
QString bagText(bool v) { return boolText(v); }
QString bagText(int v) { return QString::number(v); }

// Sets two palette roles because the same call serves frames, labels and push buttons, which paint
// their background from different ones. Without autoFillBackground a child widget would let its
// parent show through instead of the new colour. A null widget is skipped.
void colourBack(QWidget* w, quint32 c) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, platform::oleColor(c));
    p.setColor(QPalette::Button, platform::oleColor(c));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A QFrame line with a Plain shadow, as createControls makes them, is drawn in the WindowText
// colour, so that is the role to change. The background roles would have no effect on the line.
void colourLine(QFrame* line, quint32 c) {
    if (!line) return;
    QPalette p = line->palette();
    p.setColor(QPalette::WindowText, platform::oleColor(c));
    line->setPalette(p);
}

// The picture a property names: a relative name is one of the pictures shipped beside the program.
QPixmap loadPicture(const QString& file) {
    // An empty name means no picture and gives a null pixmap, which clears whatever the property
    // showed. Without this test the name would be joined to the install folder and the folder
    // itself taken for a file. A file that cannot be loaded also ends as a null pixmap.
    if (file.isEmpty()) return {};
    const QFileInfo info(file);
    return QPixmap(info.isAbsolute() ? file : platform::installFolder() + QLatin1Char('/') + file);
}

// Packs the four styles into one number, one bit each: bold and underlined is 1 + 4 = 5.
// ZorEngine::fontFrom takes the same bits apart, so the two must change together.
QString fontFlags(const QFont& font) {
    return QString::number((font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                           (font.strikeOut() ? 8 : 0));
}

}  // namespace

// One persisted property: its bag key, its kind, its default as the bag holds it, how to read it and how a
// restore puts it back (through the setter where setting it does more, else straight into the member).
struct ZorEngine::PersistedProperty {
    enum Kind { Text, Boolean, Colour, Number, Font, Picture };
    QString key;
    Kind kind;
    // A function rather than a text, since some defaults depend on the engine asked: on its
    // edition, on the font around it, or on another property already set, as with IconMsgBlink.
    std::function<QString(const ZorEngine&)> defaultValue;
    // Gives the value in the same text form as defaultValue, so that an unchanged property yields
    // the same text from both.
    std::function<QString(const ZorEngine&)> get;
    std::function<void(ZorEngine&, const QString&)> restore;
    bool (*inEdition)(const EditionProfile&) = nullptr;   // kept in the bag only where this says so
};

// An entry without an inEdition test belongs to each edition. Reading, writing and listing the bag
// all ask here, so they agree on which keys exist; applyDefaults does not ask.
bool ZorEngine::persistedHere(const PersistedProperty& p) const { return !p.inEdition || p.inEdition(profile()); }

// The one list behind defaults, reading, writing and naming the persisted properties; a property
// added here takes part in all four. The table is built once and shared by all engines, so its
// functions take the engine as an argument and must not capture one.
const QVector<ZorEngine::PersistedProperty>& ZorEngine::persisted() {
    using P = PersistedProperty;
    // Wraps a constant default in the function form the table wants. The text is captured by
    // value, because the function lives in the static table long after the argument is gone.
    auto fixed = [](const QString& v) { return [v](const ZorEngine&) { return v; }; };
// The base form for texts: Name pasted with an underscore gives the member to read, while Key is
// the name in the bag and Restore says how a value goes back. The forms below fill in the usual
// choices.
#define ZOR_TEXT(Name, Key, Def, Restore) \
    P{Key, P::Text, fixed(Def), [](const ZorEngine& e) { return e.Name##_; }, Restore}
// Restores straight into the member: no setter runs, so no PropertyChanged goes out and no other
// state is touched. Suited to a property whose setter does nothing more than store and announce.
#define ZOR_TEXT_MEMBER(Name, Def) \
    ZOR_TEXT(Name, #Name, Def, [](ZorEngine& e, const QString& v) { e.Name##_ = v; })
// Restores through the setter, needed where the value must also reach something else.
// DeveloperName, for instance, is copied into session_ by its setter.
#define ZOR_TEXT_SETTER(Name, Def) \
    ZOR_TEXT(Name, #Name, Def, [](ZorEngine& e, const QString& v) { e.set##Name(v); })
// Key stands apart from Name because the two can differ: BroadcastsEnabled is kept under
// "BroadCastsEnabled". The bag key must keep its spelling, or values already kept under it would
// no longer be found.
#define ZOR_BOOL(Name, Key, Def, Restore) \
    P{Key, P::Boolean, fixed(boolText(Def)), [](const ZorEngine& e) { return boolText(e.Name##_); }, Restore}
// Def serves twice, as the default text and as the fallback for unreadable text. A bag value
// "maybe" for LogOnAfterGoZor therefore gives True, not the value the member had before.
#define ZOR_BOOL_MEMBER(Name, Def) \
    ZOR_BOOL(Name, #Name, Def, [](ZorEngine& e, const QString& v) { e.Name##_ = boolFrom(v, Def); })
#define ZOR_BOOL_SETTER(Name, Def) \
    ZOR_BOOL(Name, #Name, Def, [](ZorEngine& e, const QString& v) { e.set##Name(boolFrom(v, Def)); })
// Goes through the getter and setter, since a colour has to reach widgets as well as its member.
// Key is separate here too: BuddyOffLineForeColor is kept as "BuddyOfflineForeColor".
#define ZOR_COLOUR(Name, Key, Def)                                                                    \
    P{Key, P::Colour, fixed(colourText(Def)), [](const ZorEngine& e) { return colourText(e.Name()); }, \
      [](ZorEngine& e, const QString& v) { e.set##Name(platform::colorNumber(v)); }}
// The type of the member picks the branch of numberFrom, integral or floating. Text that is no
// number or out of range leaves the member untouched: with HostNTCPPorts at 1, a bag value "70000"
// keeps it at 1.
#define ZOR_NUMBER(Name, Def)                                                                          \
    P{#Name, P::Number, fixed(QString::number(Def)), [](const ZorEngine& e) { return QString::number(e.Name##_); }, \
      [](ZorEngine& e, const QString& v) { if (const auto n = numberFrom<decltype(e.Name##_)>(v)) e.Name##_ = *n; }}
// The bag holds the picture's file name, not its image; the setter loads the file again on each
// restore.
#define ZOR_PICTURE(Name)                                                                        \
    P{#Name, P::Picture, fixed(QString()), [](const ZorEngine& e) { return e.Name(); },          \
      [](ZorEngine& e, const QString& v) { e.set##Name(v); }}
// Defaults that differ between the editions.
#define ZOR_EDITION(Name) [](const ZorEngine& e) { return bagText(e.profile().bagDefaults.Name); }
#define ZOR_TEXT_EDITION(Name)                                                             \
    P{#Name, P::Text, ZOR_EDITION(Name), [](const ZorEngine& e) { return e.Name##_; }, \
      [](ZorEngine& e, const QString& v) { e.Name##_ = v; }}
#define ZOR_BOOL_EDITION(Name, Restore) \
    P{#Name, P::Boolean, ZOR_EDITION(Name), [](const ZorEngine& e) { return boolText(e.Name##_); }, Restore}
// The fallback for unreadable text is the edition's own default, read from the profile at the
// moment of the restore, so it agrees with the default that ZOR_EDITION hands out.
#define ZOR_BOOL_EDITION_MEMBER(Name)                             \
    ZOR_BOOL_EDITION(Name, [](ZorEngine& e, const QString& v) { \
        e.Name##_ = boolFrom(v, e.profile().bagDefaults.Name);  \
    })
#define ZOR_BOOL_EDITION_SETTER(Name)                             \
    ZOR_BOOL_EDITION(Name, [](ZorEngine& e, const QString& v) { \
        e.set##Name(boolFrom(v, e.profile().bagDefaults.Name)); \
    })
#define ZOR_NUMBER_EDITION(Name)                                                                                  \
    P{#Name, P::Number, ZOR_EDITION(Name), [](const ZorEngine& e) { return QString::number(e.Name##_); },          \
      [](ZorEngine& e, const QString& v) { if (const auto n = numberFrom<decltype(e.Name##_)>(v)) e.Name##_ = *n; }}
// A picture the second edition does not have: still written, empty, and read only to be dropped there.
#define ZOR_REMOVED_PICTURE(Name)                                                                                  \
    P{#Name, P::Picture, fixed(QString()),                                                                         \
      [](const ZorEngine& e) { return e.profile().bagDropsRemovedPictures ? QString() : e.Name(); },              \
      [](ZorEngine& e, const QString& v) { if (!e.profile().bagDropsRemovedPictures) e.set##Name(v); }}

    // The order counts, since applyDefaults goes straight down the list and
    // UserControl_ReadProperties follows it for all but its leading keys. IconMsg must stand
    // before IconMsgBlink, whose default may be the message picture just set.
    static const QVector<P> table = {
        ZOR_COLOUR(BackColor, "BackColor", 0x8000000F),
        P{"Caption", P::Text, ZOR_EDITION(Caption), [](const ZorEngine& e) { return e.Caption(); },
          [](ZorEngine& e, const QString& v) { e.setCaption(v); }},
        ZOR_BOOL(BordersVisible, "BordersVisible", true,
                 [](ZorEngine& e, const QString& v) { e.setBordersVisible(boolFrom(v, true)); }),
        ZOR_TEXT_MEMBER(SoundFile, "0"),
        ZOR_BOOL_MEMBER(LogOnAfterGoZor, true),
        ZOR_TEXT_EDITION(AppName),
        ZOR_TEXT_SETTER(DeveloperName, "Your Developer Name Here"),
        ZOR_BOOL_MEMBER(IdleTimerOn, false),
        ZOR_COLOUR(BuddyOnlineForeColor, "BuddyOnlineForeColor", 0xFF0000),
        ZOR_COLOUR(BuddyOffLineForeColor, "BuddyOfflineForeColor", 255),
        ZOR_COLOUR(BuddyWaitingForeColor, "BuddyWaitingForeColor", 128),
        ZOR_COLOUR(BuddyDividerForeColor, "BuddyDividerForeColor", 0),
        ZOR_COLOUR(CaptionForeColor, "CaptionForeColor", 0),
        P{"CaptionFont", P::Font, [](const ZorEngine& e) { return ZorEngine::fontText(e.ambientFont()); },
          [](const ZorEngine& e) { return ZorEngine::fontText(e.CaptionFont()); },
          [](ZorEngine& e, const QString& v) { e.setCaptionFont(ZorEngine::fontFrom(v, e.ambientFont())); }},
        ZOR_BOOL_SETTER(AutomaticRegister, true),
        ZOR_BOOL_SETTER(UseTrayIcon, true),
        ZOR_COLOUR(BorderColorInner, "BorderColorInner", 0xFFFFFF),
        ZOR_COLOUR(BorderColorOuter, "BorderColorOuter", 0x808080),
        ZOR_TEXT_MEMBER(EmailInvitationNote,
                        "Get Ready to ZOR and ROLL!!!  Please click on the link below to get Zorvan"),
        ZOR_TEXT_MEMBER(EmailInvitationHTMLLink, kInvitationWebAddress),
        // Read-only for the host; what the store says at start overrides it.
        ZOR_BOOL_MEMBER(Registered, false),
        ZOR_BOOL_SETTER(UseTemporaryEmailAddressForDebug, false),
        ZOR_TEXT_EDITION(DeveloperHomePage),
        ZOR_BOOL_SETTER(UseTrayIconForMessagesOnly, false),
        ZOR_TEXT_MEMBER(DefaultPopUpMessageSoundFile, QString()),
        ZOR_TEXT_MEMBER(DefaultLogonSoundFile, QString()),
        ZOR_BOOL_EDITION_SETTER(UseEmailIndicatorIcon),
        ZOR_BOOL_SETTER(UseBuddyDropTarget, false),
        ZOR_BOOL_SETTER(HasZorVoiceIncluded, false),
        ZOR_BOOL_SETTER(HasStockTickerIncluded, false),
        ZOR_BOOL_SETTER(HasMPlayerIncluded, false),
        ZOR_TEXT_MEMBER(HostAddress, QString()),
        ZOR_NUMBER_EDITION(HostTCPPortNumber),
        ZOR_NUMBER_EDITION(HostUDPPortNumber),
        ZOR_NUMBER(AddlClearance, 0),
        ZOR_BOOL(BroadcastsEnabled, "BroadCastsEnabled", true,
                 [](ZorEngine& e, const QString& v) { e.setBroadcastsEnabled(boolFrom(v, true)); }),
        ZOR_BOOL_SETTER(UseSysLogo, true),
        ZOR_PICTURE(IconOnline),
        ZOR_PICTURE(IconOffLine),
        ZOR_PICTURE(IconDND),
        ZOR_PICTURE(IconAway),
        ZOR_PICTURE(IconLogOn1),
        ZOR_PICTURE(IconLogOn2),
        ZOR_PICTURE(IconMsg),
        // A host that never set the blinking picture gets the message picture.
        P{"IconMsgBlink", P::Picture,
          [](const ZorEngine& e) { return e.profile().bagMsgBlinkDefaultsToMsg ? e.IconMsg() : QString(); },
          [](const ZorEngine& e) { return e.IconMsgBlink(); },
          [](ZorEngine& e, const QString& v) { e.setIconMsgBlink(v); }},
        ZOR_PICTURE(IconAuthAdd),
        ZOR_PICTURE(IconSysBlink),
        ZOR_BOOL_MEMBER(UseNimbaraZipCodes, false),
        ZOR_REMOVED_PICTURE(IconMain),
        ZOR_PICTURE(IconPrefButton),
        ZOR_PICTURE(IconAddButton),
        ZOR_REMOVED_PICTURE(IconChatButton),
        ZOR_PICTURE(PicMainMenuSideBar),
        ZOR_TEXT_MEMBER(InitSysLogoGIF, QString()),
        ZOR_NUMBER(HostNTCPPorts, 1),
        P{"ProfileKeywordsCaption", P::Text,
          fixed("Subject Keywords for News Alerts from Provider (seperate keywords with comma) :"),
          [](const ZorEngine& e) { return e.ProfileKeywordsCaption_; },
          [](ZorEngine& e, const QString& v) { e.ProfileKeywordsCaption_ = v; },
          [](const EditionProfile& p) { return p.bagHasProfileKeywordsCaption; }},
        ZOR_REMOVED_PICTURE(IconCallAVAIL),
        ZOR_REMOVED_PICTURE(IconCallBUSY),
        ZOR_REMOVED_PICTURE(IconCallDND),
        ZOR_REMOVED_PICTURE(IconCallRing1),
        ZOR_REMOVED_PICTURE(IconCallRing2),
        ZOR_BOOL_MEMBER(HasWirelessDelivery, false),
        ZOR_REMOVED_PICTURE(IconPager),
        ZOR_BOOL_MEMBER(HasShownTrayMsgForm, false),
        ZOR_REMOVED_PICTURE(IconMain16),
        ZOR_TEXT_MEMBER(LastIncomingSenderName, "a Buddy"),
        ZOR_TEXT_MEMBER(OtherNETS, QString()),
        ZOR_BOOL_MEMBER(HasPeopleList, false),
        ZOR_BOOL_MEMBER(UseAboutLargeHTML, false),
        ZOR_TEXT_MEMBER(MyParentAppName, "Zorvan"),
        ZOR_BOOL_EDITION_MEMBER(ShowAgeInREG),
        ZOR_BOOL_MEMBER(HasKrellspin, false),
        ZOR_BOOL_EDITION_MEMBER(HasChatButton),
        ZOR_BOOL_EDITION_MEMBER(UseMultiSendWindow),
        ZOR_BOOL_MEMBER(UsePicMnuBckGrnd, false),
        // Straight into the member: the first resize lays the control out.
        ZOR_BOOL_EDITION_MEMBER(ShowControlButtons),
        ZOR_PICTURE(picSysLogo),
        ZOR_PICTURE(picSideLogoBar),
        ZOR_BOOL_MEMBER(ShowEmailSectionInPreferences, true),
        ZOR_BOOL_MEMBER(ShowProfileInPreferences, true),
        ZOR_BOOL_MEMBER(ShowChangeUser, true),
        ZOR_BOOL_MEMBER(AllowEmailInvitations, true),
        ZOR_BOOL_EDITION_MEMBER(AllowSearchOtherUsers),
        ZOR_BOOL_MEMBER(HasCustSvc, false),
        ZOR_TEXT_MEMBER(ZorXServerHTTPPort, "1957"),
        ZOR_BOOL_EDITION_MEMBER(PopUpNotify),
        ZOR_BOOL_MEMBER(AllowAddBuddys, true),
        ZOR_BOOL_MEMBER(AddButtonLaunchAllUsersPage, false),
    };
#undef ZOR_TEXT
#undef ZOR_TEXT_MEMBER
#undef ZOR_TEXT_SETTER
#undef ZOR_BOOL
#undef ZOR_BOOL_MEMBER
#undef ZOR_BOOL_SETTER
#undef ZOR_COLOUR
#undef ZOR_NUMBER
#undef ZOR_PICTURE
#undef ZOR_EDITION
#undef ZOR_TEXT_EDITION
#undef ZOR_BOOL_EDITION
#undef ZOR_BOOL_EDITION_MEMBER
#undef ZOR_BOOL_EDITION_SETTER
#undef ZOR_NUMBER_EDITION
#undef ZOR_REMOVED_PICTURE
    return table;
}

QVector<ZorEngine::PersistedName> ZorEngine::PersistedNames() {
    QVector<PersistedName> out;
    // The defaults can be asked only of an engine, so a whole one is built for the purpose, with
    // its constructor's full work; as with any QWidget, a QApplication must exist first. Having no
    // parent, it reports the application's font as the default of CaptionFont.
    ZorEngine probe;
    for (const PersistedProperty& p : persisted())
        if (probe.persistedHere(p)) out.append({p.key, p.defaultValue(probe)});
    return out;
}

// The form is family, size in points, style bits: bold Arial at 8.25 points gives "Arial,8.25,1".
// For a font sized in pixels Qt reports -1 points, and fontFrom then keeps the size of its
// fallback.
QString ZorEngine::fontText(const QFont& font) {
    return font.family() + QLatin1Char(',') + QString::number(font.pointSizeF()) + QLatin1Char(',') +
           fontFlags(font);
}

QFont ZorEngine::fontFrom(const QString& text, const QFont& fallback) {
    const QStringList parts = text.split(QLatin1Char(','));
    // Text that does not fall into exactly three parts, an empty one included, gives the fallback
    // font whole; nothing is taken from it piecemeal.
    if (parts.size() != 3) return fallback;
    // Starting from a copy of the fallback keeps whatever the text does not carry, and also the
    // size when the second part is unreadable, zero or negative.
    QFont font(fallback);
    font.setFamily(parts[0]);
    bool ok = false;
    const double size = parts[1].toDouble(&ok);
    if (ok && size > 0) font.setPointSizeF(size);
    // Unlike the size, unreadable style bits do not keep the fallback's styles: toInt then gives 0
    // and all four are switched off. For 5, that is 1 + 4, bold and underline are on and the other
    // two off.
    const int flags = parts[2].toInt();
    font.setBold(flags & 1);
    font.setItalic(flags & 2);
    font.setUnderline(flags & 4);
    font.setStrikeOut(flags & 8);
    return font;
}

// The font a caption takes when none was chosen. It is read anew on each call, so the default of
// CaptionFont follows a change of the parent's font.
QFont ZorEngine::ambientFont() const { return parentWidget() ? parentWidget()->font() : QApplication::font(); }

ZorEngine::ZorEngine(QWidget* parent)
    : QWidget(parent), desktopWindows_(std::make_unique<ZorXQEN::DesktopXQENWindows>(*this)) {
    tmrCheckMail.setInterval(60000);
    // The controls must exist before anything below: the defaults go through setters that write to
    // labels, frames, buttons and lines without testing most of them for null.
    createControls();
    createListControls();
    WireStart();
    WirePending();
    WireTray();
    WireContacts();
    WireRelays();
    WirePushes();
    WireWireless();
    WireMail();
    WireMenus();
    WireFileTransfer();
    // Comes after the controls and the wiring, and before UserControl_Initialize, which thus
    // starts with each property in the table already holding its default.
    applyDefaults();
    UserControl_Initialize();
}

// Defined here, where DesktopXQENWindows.h is included, because the unique_ptr that holds the
// windows object can delete it only where its type is complete.
ZorEngine::~ZorEngine() = default;

// Makes the file-local colourBack available as a member of the class, with the same treatment of a
// null widget.
void ZorEngine::paintBack(QWidget* w, quint32 colour) { colourBack(w, colour); }

// Builds the widget tree once, without placing anything. Each widget has the engine or one of its
// frames as parent, so Qt deletes them with the engine and they need no delete of their own.
// BigFrame lies inside EnclosureFrame and is clipped by it, so the contact rows cannot paint
// outside the enclosure.
void ZorEngine::createControls() {
    // A null argument stands for the engine itself, here and in the label helper below.
    auto frame = [this](QWidget* in) {
        auto* box = new QFrame(in ? in : this);
        box->setFrameShape(QFrame::NoFrame);
        return box;
    };
    auto label = [this](QWidget* in) { return new QLabel(in ? in : this); };
    EnclosureFrame = frame(nullptr);
    BigFrame = frame(EnclosureFrame);
    lblContacts = label(nullptr);
    lblContacts->setAlignment(Qt::AlignCenter);
    FrameOnline = frame(BigFrame);
    FrameOffline = frame(BigFrame);
    FrameWaiting = frame(BigFrame);
    LblOnline = label(FrameOnline);
    LblOffline = label(FrameOffline);
    LblWaiting = label(FrameWaiting);
    picSys = label(nullptr);
    ImgSys = label(picSys);
    ImgAnon = label(BigFrame);
    lblAnon = label(BigFrame);
    imgBCast = label(picSys);
    imgDrop = label(nullptr);
    imgDrop->hide();
    imgRemindMe = label(nullptr);
    imgRemindMe->hide();
    imgEmailFlag = label(nullptr);
    imgEmailFlag->hide();
    picLogoBar = label(nullptr);
    picSideBar1 = label(nullptr);
    picSideBar3 = label(nullptr);
    picSideBar3->hide();   // the main menu's side picture, kept for the menu
    btnPref = new QPushButton(this);
    btnAdd = new QPushButton(this);
    btnChat = new QPushButton(this);
    btnClientStatus = new QPushButton(this);
    VScroll1 = new QScrollBar(Qt::Vertical, EnclosureFrame);
    VScroll1->hide();
    auto lines = [&](int n, QFrame::Shape shape) {
        QVector<QFrame*> v;
        for (int i = 0; i < n; ++i) {
            auto* l = new QFrame(this);
            l->setFrameShape(shape);
            l->setFrameShadow(QFrame::Plain);
            v.append(l);
        }
        return v;
    };
    // The counts must cover the fixed indexes used by setBordersVisible, setBorderColorInner and
    // setBorderColorOuter: up to 10 for the first two sets, up to 2 for the caption's. A shorter
    // list would be indexed past its end.
    LineHoriz = lines(11, QFrame::HLine);
    LineVert = lines(11, QFrame::VLine);
    LineCaption = lines(3, QFrame::HLine);
    // These four lines stay hidden for good. setBordersVisible names the same indexes and must be
    // kept in step, or switching the borders on would bring them up.
    for (int i : {2, 3}) LineHoriz[i]->hide();
    for (int i : {5, 7}) LineVert[i]->hide();
    // All rows are made in advance and hidden. Index i means the same row in BuddyFrame, Buddy,
    // BuddyStat, imgPhone and lblAppInd, whose entries point into the ContactRow itself; a row
    // must therefore not be deleted or reordered in one list alone.
    for (int i = 0; i < MaxRows; ++i) {
        auto* row = new ContactRow(BigFrame);
        BuddyFrame.append(row);
        Buddy.append(&row->Buddy);
        BuddyStat.append(&row->BuddyStat);
        imgPhone.append(&row->imgPhone);
        // Hidden on its own, besides the row as a whole: Qt keeps a child that was hidden
        // explicitly out of sight when its parent is shown, so a row can appear without its phone
        // picture or application mark.
        imgPhone.back()->hide();
        lblAppInd.append(&row->lblAppInd);
        lblAppInd.back()->hide();
        row->hide();
    }
}

// The values of a new control, set without telling the host.
void ZorEngine::applyDefaults() {
    // The setters called below announce each change through PropertyChanged; the blocker holds
    // back the engine's signals until the function ends.
    const QSignalBlocker quiet(this);
    // Blocking signals does not stop the other effects of a setter. This flag does: setUseTrayIcon
    // then leaves the tray alone, and setUseSysLogo does not write to the settings store.
    applyingDefaults_ = true;
    // Each default is worked out just before it is applied, so it can build on entries higher up.
    // No edition test is made: ProfileKeywordsCaption gets its text even in an edition whose bag
    // does not hold it.
    for (const PersistedProperty& p : persisted()) p.restore(*this, p.defaultValue(*this));
    applyingDefaults_ = false;
}

void ZorEngine::changed(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

// ---- Design-time properties

void ZorEngine::UserControl_InitProperties() {
    applyDefaults();
    // A new control gives new contacts the sounds shipped with the program.
    const QString media = platform::installFolder() + QStringLiteral("/media/");
    // Must follow applyDefaults, which sets both sounds to the empty default of the table. Written
    // straight to the members, so the host gets no PropertyChanged for them.
    DefaultPopUpMessageSoundFile_ = media + QStringLiteral("notify.wav");
    DefaultLogonSoundFile_ = media + QStringLiteral("chimes.wav");
}

void ZorEngine::UserControl_ReadProperties(const PropertyBag& bag) {
    // The connection and the colours first, then the heading, then the rest in the table's order.
    static const QStringList first = {"HostAddress", "HostTCPPortNumber", "HostUDPPortNumber", "BackColor",
                                      "BuddyOnlineForeColor", "BuddyOfflineForeColor", "BuddyWaitingForeColor",
                                      "BuddyDividerForeColor", "CaptionForeColor", "BorderColorInner",
                                      "BorderColorOuter", "CaptionFont", "Caption", "BordersVisible"};
    const auto& table = persisted();
    // Runs with signals open and applyingDefaults_ off, unlike applyDefaults, so setters act in
    // full: a UseSysLogo read from the bag is also saved in the settings store.
    auto restore = [&](const PersistedProperty& p) {
        if (!persistedHere(p)) return;
        // In an edition without bagStepsOnTheirOwn an exception leaves the whole function, and the
        // entries after the failing one are not read.
        if (!profile().bagStepsOnTheirOwn) return p.restore(*this, bag.ReadProperty(p.key, p.defaultValue(*this)));
        try {
            p.restore(*this, bag.ReadProperty(p.key, p.defaultValue(*this)));
        } catch (const std::exception&) {
            // That one value stays as it was; the others are still read.
        }
    };
    // The order comes from the list, not the table, and the names are bag keys, hence
    // "BuddyOfflineForeColor" with a small l. A name here that matches no entry is passed over.
    for (const QString& key : first)
        for (const PersistedProperty& p : table)
            if (p.key == key) restore(p);
    // Takes what the first pass did not, so each entry is restored once. A property missing from
    // the leading list is still read, just later.
    for (const PersistedProperty& p : table)
        if (!first.contains(p.key)) restore(p);
}

void ZorEngine::UserControl_WriteProperties(PropertyBag& bag) const {
    // The default is passed along with each value, both in the entry's own text form. Entries this
    // edition does not keep are left out, the same ones that reading skips.
    for (const PersistedProperty& p : persisted())
        if (persistedHere(p)) bag.WriteProperty(p.key, p.get(*this), p.defaultValue(*this));
}

// ---- Properties with effects

quint32 ZorEngine::BackColor() const { return BackColor_; }

// The number is kept as it was given, so the getter and the bag return it unchanged; oleColor
// converts it only for painting. The contact rows are coloured through their own setBackColor.
void ZorEngine::setBackColor(quint32 v) {
    BackColor_ = v;
    for (QWidget* w : std::initializer_list<QWidget*>{this, EnclosureFrame, BigFrame, lblContacts, FrameOnline,
                                                       FrameOffline, FrameWaiting, LblOnline, LblOffline,
                                                       LblWaiting, picSys, btnPref, btnAdd, btnChat,
                                                       btnClientStatus})
        colourBack(w, v);
    for (ContactRow* row : BuddyFrame) row->setBackColor(platform::oleColor(v));
    changed("BackColor");
}

// The label is the only place the caption is kept; there is no member beside it. CaptionFont works
// in the same way, so text or font put on lblContacts by other code becomes the property's value.
QString ZorEngine::Caption() const { return lblContacts->text(); }

void ZorEngine::setCaption(const QString& v) {
    lblContacts->setText(v);
    changed("Caption");
}

bool ZorEngine::BordersVisible() const { return BordersVisible_; }

void ZorEngine::setBordersVisible(bool v) {
    BordersVisible_ = v;
    for (const auto* lines : {&LineHoriz, &LineVert, &LineCaption})
        for (int i = 0; i < lines->size(); ++i) {
            // The list is told by its address, since the same index means different lines. With v
            // true, LineVert[5] stays hidden while LineHoriz[5] is shown; the three caption lines
            // have no exception.
            const bool unused = (lines == &LineHoriz && (i == 2 || i == 3)) || (lines == &LineVert && (i == 5 || i == 7));
            (*lines)[i]->setVisible(v && !unused);
        }
    changed("BordersVisible");
}

// The pattern of the plain setters below: store first, then announce, so a listener that reads the
// property sees the new value. The signal goes out even when the value is the same as before, so a
// host that sets a property from its own handler must check for itself that something changed.
void ZorEngine::setSoundFile(const QString& v) {
    SoundFile_ = v;
    changed("SoundFile");
}

void ZorEngine::PlaySound() { platform::PlayWave(SoundFile_); }

void ZorEngine::setLogOnAfterGoZor(bool v) {
    LogOnAfterGoZor_ = v;
    changed("LogOnAfterGoZor");
}

void ZorEngine::setAppName(const QString& v) {
    AppName_ = v;
    changed("AppName");
}

void ZorEngine::setDeveloperName(const QString& v) {
    DeveloperName_ = v;
    // The session keeps its own copy of the name. For that reason the bag restores this property
    // through the setter; writing the member alone would leave the session with the old name.
    session_.DeveloperName = v;
    changed("DeveloperName");
}

void ZorEngine::setIdleTimerOn(bool v) {
    IdleTimerOn_ = v;
    changed("IdleTimerOn");
}

// A row's caption and application mark take the colour of its contact's state word, in any letter case.
void ZorEngine::colourRow(int i) {
    if (i >= contacts_.count()) return;   // a row past the list shows nobody
    // Row i shows contact i, and the state word stands at the very start of the record's text. The
    // text is put in capitals first, so "Away" and "AWAY" fall in the same group.
    const QString record = contacts_.at(i).record.text().toUpper();
    // Given a value in each branch that goes on to use it. A state word outside the three groups
    // returns early, and the row keeps the colours it had.
    quint32 c;
    if (record.startsWith(QLatin1String("AVAIL")) || record.startsWith(QLatin1String("AWAY")) ||
        record.startsWith(QLatin1String("DND")))
        c = BuddyOnlineForeColor_;
    else if (record.startsWith(QLatin1String("OFFLINE")))
        c = BuddyOffLineForeColor_;
    else if (record.startsWith(QLatin1String("AUTH")))
        c = BuddyWaitingForeColor_;
    else
        return;
    Buddy[i]->setForeColor(platform::oleColor(c));
    lblAppInd[i]->setForeColor(platform::oleColor(c));
}

void ZorEngine::colourRows() {
    // Goes over all the rows made in advance, not just those in use; colourRow itself passes over
    // the ones beyond the contact list.
    for (int i = 0; i < Buddy.size(); ++i) colourRow(i);
}

void ZorEngine::setBuddyOnlineForeColor(quint32 v) {
    BuddyOnlineForeColor_ = v;
    colourRows();
    changed("BuddyOnlineForeColor");
}

void ZorEngine::setBuddyOffLineForeColor(quint32 v) {
    BuddyOffLineForeColor_ = v;
    colourRows();
    // The signal carries the property's name, with a capital L, whereas the bag key is
    // "BuddyOfflineForeColor". A listener must not use the announced name as a bag key.
    changed("BuddyOffLineForeColor");
}

void ZorEngine::setBuddyWaitingForeColor(quint32 v) {
    BuddyWaitingForeColor_ = v;
    colourRows();
    changed("BuddyWaitingForeColor");
}

void ZorEngine::setBuddyDividerForeColor(quint32 v) {
    BuddyDividerForeColor_ = v;
    for (QLabel* l : {LblOnline, LblOffline, LblWaiting}) platform::Form::setForeColor(l, platform::oleColor(v));
    changed("BuddyDividerForeColor");
}

void ZorEngine::setCaptionForeColor(quint32 v) {
    CaptionForeColor_ = v;
    platform::Form::setForeColor(lblContacts, platform::oleColor(v));
    changed("CaptionForeColor");
}

QFont ZorEngine::CaptionFont() const { return lblContacts->font(); }

void ZorEngine::setCaptionFont(const QFont& v) {
    lblContacts->setFont(v);
    changed("CaptionFont");
}

void ZorEngine::setAutomaticRegister(bool v) {
    AutomaticRegister_ = v;
    changed("AutomaticRegister");
}

// Switching off takes the icon away at once. Switching on puts it up, with the picture ImgSys
// shows at that moment, only if the tray window is already loaded; earlier than that the choice is
// merely kept. While defaults are applied no icon is put up.
void ZorEngine::setUseTrayIcon(bool v) {
    UseTrayIcon_ = v;
    // The tray icon lives while the tray window is loaded (from the start on).
    if (!v)
        RemoveTrayIcon();
    else if (session_.TrayFormLoaded && !applyingDefaults_)
        SetTrayImage(ImgSys->pixmap());
    changed("UseTrayIcon");
}

// The indexes here and in setBorderColorOuter do not overlap, and together they cover each line
// except LineHoriz 2 and 3 and LineVert 5 and 7, the ones that are never shown. A line moved from
// one colour to the other must leave the first list.
void ZorEngine::setBorderColorInner(quint32 v) {
    BorderColorInner_ = v;
    colourLine(LineCaption[1], v);
    for (int i : {0, 2, 6, 8}) colourLine(LineVert[i], v);
    for (int i : {0, 4, 6, 9}) colourLine(LineHoriz[i], v);
    changed("BorderColorInner");
}

void ZorEngine::setBorderColorOuter(quint32 v) {
    BorderColorOuter_ = v;
    for (int i : {0, 2}) colourLine(LineCaption[i], v);
    for (int i : {1, 3, 4, 9, 10}) colourLine(LineVert[i], v);
    for (int i : {1, 5, 7, 8, 10}) colourLine(LineHoriz[i], v);
    changed("BorderColorOuter");
}

void ZorEngine::setEmailInvitationNote(const QString& v) {
    EmailInvitationNote_ = v;
    changed("EmailInvitationNote");
}

void ZorEngine::setEmailInvitationHTMLLink(const QString& v) {
    EmailInvitationHTMLLink_ = v;
    changed("EmailInvitationHTMLLink");
}

void ZorEngine::setUseTemporaryEmailAddressForDebug(bool v) {
    UseTemporaryEmailAddressForDebug_ = v;
    changed("UseTemporaryEmailAddressForDebug");
}

void ZorEngine::setDeveloperHomePage(const QString& v) {
    DeveloperHomePage_ = v;
    changed("DeveloperHomePage");
}

void ZorEngine::setUseTrayIconForMessagesOnly(bool v) {
    UseTrayIconForMessagesOnly_ = v;
    changed("UseTrayIconForMessagesOnly");
}

void ZorEngine::setDefaultPopUpMessageSoundFile(const QString& v) {
    DefaultPopUpMessageSoundFile_ = v;
    changed("DefaultPopUpMessageSoundFile");
}

void ZorEngine::setDefaultLogonSoundFile(const QString& v) {
    DefaultLogonSoundFile_ = v;
    changed("DefaultLogonSoundFile");
}

void ZorEngine::setUseEmailIndicatorIcon(bool v) {
    UseEmailIndicatorIcon_ = v;
    changed("UseEmailIndicatorIcon");
}

void ZorEngine::setUseBuddyDropTarget(bool v) {
    UseBuddyDropTarget_ = v;
    if (profile().dropTargetAlwaysParked) {
        // Parked out of sight beside the anonymous line, whatever the value.
        const TwipRect anon = Twips(lblAnon);
        // The present size is read so that parking changes the position alone. For a label at 100
        // twips and 2000 wide the new left edge is 100 + 2000 - 80 = 2020, which is 80 twips
        // inside the label's right end.
        const TwipRect drop = Twips(imgDrop);
        PlaceTwips(imgDrop, anon.Left + anon.Width - 80, ParkedTop, drop.Width, drop.Height);
        imgDrop->hide();
    } else {
        imgDrop->setVisible(v);
    }
    changed("UseBuddyDropTarget");
}

void ZorEngine::setHasZorVoiceIncluded(bool v) {
    HasZorVoiceIncluded_ = v;
    changed("HasZorVoiceIncluded");
}

void ZorEngine::setHasStockTickerIncluded(bool v) {
    HasStockTickerIncluded_ = v;
    changed("HasStockTickerIncluded");
}

void ZorEngine::setHasMPlayerIncluded(bool v) {
    HasMPlayerIncluded_ = v;
    changed("HasMPlayerIncluded");
}

// The new address is recorded and announced, as are the two port numbers below; none of these
// setters opens or moves a connection itself.
void ZorEngine::setHostAddress(const QString& v) {
    HostAddress_ = v;
    changed("HostAddress");
}

void ZorEngine::setHostTCPPortNumber(int v) {
    HostTCPPortNumber_ = v;
    changed("HostTCPPortNumber");
}

void ZorEngine::setHostUDPPortNumber(int v) {
    HostUDPPortNumber_ = v;
    changed("HostUDPPortNumber");
}

void ZorEngine::setAddlClearance(float v) {
    AddlClearance_ = v;
    changed("AddlClearance");
}

void ZorEngine::setBroadcastsEnabled(bool v) {
    BroadcastsEnabled_ = v;
    // Announced under the property's name, which differs from its bag key "BroadCastsEnabled".
    changed("BroadcastsEnabled");
}

void ZorEngine::setUseSysLogo(bool v) {
    UseSysLogo_ = v;
    // The constructor applies the defaults for each new engine. Without this test that would
    // overwrite the choice in the settings store with True every time.
    if (!applyingDefaults_)
        platform::settings().save(EngineStoreApp, EngineSettingsSection, QStringLiteral("UseSysLogo"), boolText(v));
    changed("UseSysLogo");
}

void ZorEngine::setUseNimbaraZipCodes(bool v) {
    UseNimbaraZipCodes_ = v;
    changed("UseNimbaraZipCodes");
}

void ZorEngine::setInitSysLogoGIF(const QString& v) {
    InitSysLogoGIF_ = v;
    changed("InitSysLogoGIF");
}

void ZorEngine::setHostNTCPPorts(int v) {
    HostNTCPPorts_ = v;
    changed("HostNTCPPorts");
}

void ZorEngine::setProfileKeywordsCaption(const QString& v) {
    ProfileKeywordsCaption_ = v;
    changed("ProfileKeywordsCaption");
}

void ZorEngine::setHasWirelessDelivery(bool v) {
    HasWirelessDelivery_ = v;
    changed("HasWirelessDelivery");
}

void ZorEngine::setHasShownTrayMsgForm(bool v) {
    HasShownTrayMsgForm_ = v;
    changed("HasShownTrayMsgForm");
}

void ZorEngine::setLastIncomingSenderName(const QString& v) {
    LastIncomingSenderName_ = v;
    changed("LastIncomingSenderName");
}

void ZorEngine::setOtherNETS(const QString& v) {
    OtherNETS_ = v;
    changed("OtherNETS");
}

void ZorEngine::setHasPeopleList(bool v) {
    HasPeopleList_ = v;
    changed("HasPeopleList");
}

void ZorEngine::setUseAboutLargeHTML(bool v) {
    UseAboutLargeHTML_ = v;
    changed("UseAboutLargeHTML");
}

void ZorEngine::setMyParentAppName(const QString& v) {
    MyParentAppName_ = v;
    changed("MyParentAppName");
}

void ZorEngine::setShowAgeInREG(bool v) {
    ShowAgeInREG_ = v;
    changed("ShowAgeInREG");
}

void ZorEngine::setHasKrellspin(bool v) {
    HasKrellspin_ = v;
    changed("HasKrellspin");
}

void ZorEngine::setHasChatButton(bool v) {
    HasChatButton_ = v;
    changed("HasChatButton");
}

void ZorEngine::setUseMultiSendWindow(bool v) {
    UseMultiSendWindow_ = v;
    changed("UseMultiSendWindow");
}

void ZorEngine::setUsePicMnuBckGrnd(bool v) {
    UsePicMnuBckGrnd_ = v;
    changed("UsePicMnuBckGrnd");
}

void ZorEngine::setShowControlButtons(bool v) {
    ShowControlButtons_ = v;
    // Lay the control out again at once, as a resize to the same size does.
    QResizeEvent again(size(), size());
    // sendEvent delivers at once and does not take the event over, so the event can live on the
    // stack. The layout is finished before PropertyChanged goes out, and a listener sees the
    // control in its new shape.
    QCoreApplication::sendEvent(this, &again);
    changed("ShowControlButtons");
}

void ZorEngine::setShowEmailSectionInPreferences(bool v) {
    ShowEmailSectionInPreferences_ = v;
    changed("ShowEmailSectionInPreferences");
}

void ZorEngine::setShowProfileInPreferences(bool v) {
    ShowProfileInPreferences_ = v;
    changed("ShowProfileInPreferences");
}

void ZorEngine::setShowChangeUser(bool v) {
    ShowChangeUser_ = v;
    changed("ShowChangeUser");
}

void ZorEngine::setAllowEmailInvitations(bool v) {
    AllowEmailInvitations_ = v;
    changed("AllowEmailInvitations");
}

void ZorEngine::setAllowSearchOtherUsers(bool v) {
    AllowSearchOtherUsers_ = v;
    changed("AllowSearchOtherUsers");
}

void ZorEngine::setHasCustSvc(bool v) {
    HasCustSvc_ = v;
    changed("HasCustSvc");
}

void ZorEngine::setZorXServerHTTPPort(const QString& v) {
    ZorXServerHTTPPort_ = v;
    changed("ZorXServerHTTPPort");
}

void ZorEngine::setPopUpNotify(bool v) {
    PopUpNotify_ = v;
    changed("PopUpNotify");
}

void ZorEngine::setAllowAddBuddys(bool v) {
    AllowAddBuddys_ = v;
    changed("AllowAddBuddys");
}

void ZorEngine::setAddButtonLaunchAllUsersPage(bool v) {
    AddButtonLaunchAllUsersPage_ = v;
    changed("AddButtonLaunchAllUsersPage");
}

// ---- Pictures

QString ZorEngine::pictureFile(const char* name) const { return pictureFiles_.value(QString::fromLatin1(name)); }

// The name doubles as the key of pictureFiles_ and of applyPicture's table, so it must be spelled
// the same everywhere. The file name is remembered even if no picture could be loaded from it; the
// property then still returns it, while the place it belongs to goes blank.
void ZorEngine::setPicture(const char* name, const QString& file) {
    const QString property = QString::fromLatin1(name);
    pictureFiles_.insert(property, file);
    applyPicture(property, loadPicture(file));
    changed(name);
}

// Where each picture property shows its picture.
void ZorEngine::applyPicture(const QString& name, const QPixmap& picture) {
    // Pointers to members rather than to pixmaps, so one static table serves each engine. A
    // property may fill several images: IconDND sets both DNDImage and BuddyDNDImage. A new
    // picture property needs an entry here or a branch below, or its file is stored and shown
    // nowhere.
    static const QHash<QString, QVector<QPixmap ZorEngine::*>> images = {
        {"IconOnline", {&ZorEngine::BuddyOnlineImage}},
        {"IconOffLine", {&ZorEngine::BuddyOffLineImage}},
        {"IconDND", {&ZorEngine::DNDImage, &ZorEngine::BuddyDNDImage}},
        {"IconAway", {&ZorEngine::AwayImage, &ZorEngine::BuddyAwayImage}},
        {"IconLogOn1", {&ZorEngine::I1Image}},
        {"IconLogOn2", {&ZorEngine::I2Image}},
        {"IconMsg", {&ZorEngine::MsgImage}},
        {"IconMsgBlink", {&ZorEngine::MsgBlinkImage}},
        {"IconAuthAdd", {&ZorEngine::AuthImage}},
        {"IconSysBlink", {&ZorEngine::SysBlinkImage}},
        {"IconMain", {&ZorEngine::imgMain}},
        {"PicMainMenuSideBar", {}},
        {"IconCallAVAIL", {&ZorEngine::imgPhoneAvail}},
        {"IconCallBUSY", {&ZorEngine::imgPhoneBusy}},
        {"IconCallDND", {&ZorEngine::imgPhoneDND}},
        {"IconCallRing1", {&ZorEngine::imgPhoneRing1}},
        {"IconCallRing2", {&ZorEngine::imgPhoneRing2}},
        {"IconPager", {&ZorEngine::imgPager}},
        {"IconMain16", {&ZorEngine::imgMain16}},
    };
    // A name that is not in the table gives an empty list, and the loop does nothing. This
    // replaces the stored image alone; a label that was handed the former pixmap keeps it until it
    // is set again.
    for (QPixmap ZorEngine::*image : images.value(name)) this->*image = picture;
    // These pictures belong to one widget each and go straight to it. IconAddButton and the others
    // in this chain have no pixmap member of their own.
    if (name == QLatin1String("IconPrefButton")) btnPref->setIcon(picture);
    else if (name == QLatin1String("IconAddButton")) btnAdd->setIcon(picture);
    else if (name == QLatin1String("IconChatButton")) btnChat->setIcon(picture);
    else if (name == QLatin1String("PicMainMenuSideBar")) picSideBar3->setPixmap(picture);
    else if (name == QLatin1String("picSysLogo")) sysLogoBox()->setPixmap(picture);
    else if (name == QLatin1String("picSideLogoBar")) picSideBar1->setPixmap(picture);
}

// ---- Small services

void ZorEngine::RaiseEventUserSettings(bool AlwaysOnTop, bool ViewStockTicker, bool ViewMediaPlayer,
                                       bool ShowWirelessIcons, bool HoldIt2, bool HoldIt3, bool HoldIt4,
                                       bool HoldIt5) {
    const bool tell = profile().hostHearsUserSettings;   // otherwise the choice is only stored
    if (tell)
        emit UserPreferenceSettings(AlwaysOnTop, ViewStockTicker, ViewMediaPlayer, ShowWirelessIcons, HoldIt2,
                                    HoldIt3, HoldIt4, HoldIt5);
    platform::SettingsStore& store = platform::settings();
    // Every start tells the host again: a choice that did not change is not written again.
    const QString shown = boolText(ShowWirelessIcons);
    if (store.get(EngineStoreApp, EngineSettingsSection, QStringLiteral("ShowWirelessIcons")) != shown)
        store.save(EngineStoreApp, EngineSettingsSection, QStringLiteral("ShowWirelessIcons"), shown);
    // The running settings take the choice in each edition, before the test below can end the
    // function.
    settings_.ShowWirelessIcons = ShowWirelessIcons;
    // The icons are touched only in an edition that tells the host and where wireless delivery is
    // present; otherwise the choice has been stored and what is on screen stays as it was.
    if (!tell || !HasWirelessDelivery_) return;
    const QString wirelessEmail = store.get(EngineStoreApp, EngineSettingsSection, QStringLiteral("WirelessEmail"));
    // The reminder picture needs the member's own stored wireless address as well as the wish to
    // see the icons; with either missing it is hidden.
    imgRemindMe->setVisible(ShowWirelessIcons && !wirelessEmail.isEmpty());
    // Rows whose contact has a wireless address show the pager picture while the icons are wanted.
    for (int i = 0; i < imgPhone.size(); ++i) {
        // There are more rows than contacts as a rule, so the index is tested before the contact
        // is read; the order of the conditions must stay.
        if (ShowWirelessIcons && i < contacts_.count() &&
            !contacts_.at(i).record.view(BuddyRecord::WirelessEmail).isEmpty()) {
            imgPhone[i]->setPixmap(imgPager);
            imgPhone[i]->show();
        } else if (!ShowWirelessIcons) {
            // Reached for each row, used or not, when the icons are not wanted. When they are
            // wanted, a row whose contact has no wireless address falls through both branches and
            // keeps what it shows.
            imgPhone[i]->hide();
        }
    }
}

// The host window's position and state, as the windows placed beside it need them.
void ZorEngine::RecordParentPosition() {
    const QWidget* host = window();
    // window() returns the widget itself when it has no window above it, so an engine standing
    // alone finds itself as host. The recorded position and size then keep their former values;
    // only the three flags are set.
    if (!host || host == this) {
        // No host window to read: counted as visible, maximised and minimised, so windows are centred.
        parent_.Visible = parent_.Maximized = parent_.Minimized = true;
        return;
    }
    // The frame's geometry includes the title bar and borders, so windows placed beside the host
    // clear its edge. Qt gives pixels and parent_ holds twips: at 15 twips a pixel, a left edge of
    // 100 becomes 1500.
    const QRect g = host->frameGeometry();
    parent_.Left = g.left() * platform::TwipsPerPixel;
    parent_.Top = g.top() * platform::TwipsPerPixel;
    parent_.Width = g.width() * platform::TwipsPerPixel;
    parent_.Height = g.height() * platform::TwipsPerPixel;
    parent_.Visible = host->isVisible();
    parent_.Maximized = host->isMaximized();
    parent_.Minimized = host->isMinimized();
}

void ZorEngine::PlaceForm(QWidget* form, const QString& where) {
    // Read again before each placing, as the host may have been moved, resized or minimised since
    // the last one.
    RecordParentPosition();
    Module1::PlaceForm(form, where, parent_);
}

// Nothing is returned to the caller; the user's answer is delivered through the callback, which is
// moved on to the windows object.
void ZorEngine::ShowMsgBox(const QString& mode, const QString& title, const QString& text,
                           MsgBoxAnswered answered) {
    windows().ShowMsgBox(mode, title, text, std::move(answered));
}

// ---- Web links

QString ZorEngine::HelpURL() const {
    platform::SettingsStore& store = platform::settings();
    // Servers and mail address are read from the store on each call, so a change there counts from
    // the next time help is opened. Of the server list the first host alone is used.
    const QString servers = store.get(EngineStoreApp, EngineSettingsSection, QStringLiteral("GLOBAL_ZORVANTCP"));
    const QString host = ServerList::FirstHost(servers);
    // The host and the mail address both pass through AddressValue before they go in. The mail
    // address follows an ampersand with no question mark before it, so by the rules of web
    // addresses it is part of the path, and the server must be able to read it there.
    return QStringLiteral("http://") + AddressValue(host) + QLatin1Char(':') + WebPort() +
           QStringLiteral("/HelpIndex&EmailAddress=") +
           AddressValue(store.get(EngineStoreApp, EngineSettingsSection, QStringLiteral("Email Address")));
}

void ZorEngine::SendUserToHelpPage() { ZorToURL(HelpURL()); }

// Only web and mail addresses are opened; anything else (a program, a local file) is not.
void ZorEngine::ZorToURL(const QString& URL) { platform::OpenURL(URL); }

void ZorEngine::ShowLegendForm() { windows().ShowLegendForm(); }

void ZorEngine::picLogoBar_Click() { ZorToURL(settings_.SideLogoURL); }

// Opens the same address as a click on the logo bar: one setting, SideLogoURL, serves both
// pictures.
void ZorEngine::picSys_Click() { ZorToURL(settings_.SideLogoURL); }
