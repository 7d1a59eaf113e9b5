#pragma once
#include <QColor>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QLabel;
enum class MsgBoxAnswer;
class ZorCS;
class ZorCSWindows;

// The customer-service control's module: its request slots, the running control that its windows take
// their colours from, the windows' shown flags, the sound routine and the lines it sends.
namespace modZorCS {

// Entries 1..100 hold the keys of open request windows; entry 0 only once all of those are taken.
constexpr int RequestSlots = 101;

struct State {
    std::array<QString, RequestSlots> RequestSlot;
    QPointer<ZorCS> TheControl;     // set when the control initialises
    bool UploadPicShown = false;
    bool UploadingShown = false;
    bool WaitingForReplyShown = false;
    bool DisconnShown = false;
    ZorCSWindows* Windows = nullptr;   // null: the desktop's windows
};
State& state();
// Everything back as the library loads; tests start from here.
void reset();

// The first of entries 1..100 holding the key, letter case ignored; 0 when none does.
int FindRequestSlot(const QString& key);
// Stores the key in the first empty entry of 1..100 and returns it; 0, storing nothing, when all are taken.
int TakeRequestSlot(const QString& key);
// Empties the first of entries 0..100 holding the key, letter case ignored.
void FreeRequestSlot(const QString& key);

// A visitor's key: the port, "@" and the customer-service suffix.
QString VisitorKey(int port);
// A visitor's port from a line: numeric text (its whole part) in 0..65535, else nothing.
std::optional<int> VisitorPort(QStringView field);

// Plays a wave file without waiting, when the file exists and the machine can play sound.
void PlayWave(const QString& path);
// The ring of a request window: "DingDing.wav" of the program folder, else the copy shipped with the program.
QString DingDingPath();

// A window's side strip as designed: 350 twips wide down the left edge, white.
void PlaceSideStrip(QLabel* strip);
// A window's side strip on load: the colour of "StartColor" and the picture named by Graphics "File_SIDELOGO" in
// the program folder, each when set.
void PaintSideLogo(QLabel* strip);

// The running control's colours, black without one.
QColor ControlBackColor();
QColor ControlForeColor();

// The windows in use: those set for tests, else the desktop's.
ZorCSWindows& windows();
void setWindows(ZorCSWindows* windows);

// The control's themed message box, in the control's colours, shown without waiting; `answered` runs
// with the member's answer.
void ShowMsgBox(const QString& mode, const QString& title, const QString& text,
                std::function<void(MsgBoxAnswer)> answered = {});

// The messenger's own values (application "ZorXKLD", section "Settings").
QString MyEmailAddress();   // "Email Address"
QString MyNickName();       // "NickName", "Rep." when missing

// The lines the control sends, each closed by "|||" and a line feed.
QString MyGroupsLine(const QString& email);
QString GroupLine(const QString& email, const QString& itemText, bool ticked);
QString AcceptLine(const QString& email, const QString& key, const QString& name, const QString& nickName);
QString DelPicLine(const QString& email);

// The upload account's password: protected in the control's settings, else the account's default.
QString UploadPassword();

}  // namespace modZorCS
