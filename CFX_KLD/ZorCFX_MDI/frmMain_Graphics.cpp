/*
 * Builds the pages on which pictures and sounds are set by dropping files, and ties them to the
 * stored settings. A drop on a box goes to the main window's UploadDropped with a Kind that
 * describes what the file is for. LoadPictureKeys gives unset picture settings a default path in
 * the staging folder and shows the stored pictures, so it must run after createGraphicsPages has
 * made the boxes. The Play buttons look up their file in the same settings, while
 * RcvdGraphicFileNames records the names in a received list under a section of their own.
 */
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "frmMDI.h"
#include "frmMain.h"
#include "frmWebPageIcons.h"
#include "platform/FileDrop.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "platform/Sound.h"

namespace {

using platform::Form;
using Kind = frmMDI::UploadKind;

// The kinds of dropped files: staged name, size limit, pictures only, the setting that names the file, and
// whether that setting keeps the dropped file's own path.
const Kind SysLogo{"SysLogo", 500000, false, "SysLogoFile"};
const Kind TitleBar{"Titlebar", 500000, true, "TitleBar", true};
const Kind SideLogo{"SideLogo", 500000, true, "SideLogoFile", true};
const Kind About{"About", 500000, true, "HeaderFile"};
// The order is that of picIcon 5 to 9 and of IconNames, since a drop on box n uses entry n - 5.
const Kind StatusIcons[5] = {
    {"Online", 500000, false, "Online"}, {"Away", 500000, false, "Away"},     {"DND", 500000, false, "DND"},
    {"OffLine", 500000, false, "OffLine"}, {"Auth", 500000, false, "Auth"},
};
const Kind ControlButtons[2] = {{"MAINBUTTON", 500000, true, "MAINBUTTON"}, {"ADDBUTTON", 500000, true, "ADDBUTTON"}};
// The order must match soundNames, Image1 and btnPlay, which use the same index.
const Kind Sounds[3] = {
    {"Notify_Wav", 500000, false, "NotifySoundFile"},
    {"Auth_Wav", 500000, false, "AuthSoundFile"},
    {"NewsAlert_Wav", 500000, false, "NewsAlertSoundFile"},
};
const char* const IconNames[5] = {"Online", "Away", "DND", "OffLine", "Auth"};

// Reads the section that LoadPictureKeys writes; an empty result is treated as a setting not yet
// made.
QString setting(const QString& key) { return platform::settings().get("Vantra", "Settings", key); }

QLabel* pictureBox(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new QLabel(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAlignment(Qt::AlignCenter);
    Form::place(box, left, top, width, height);
    return box;
}

QLabel* note(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Form::place(label, left, top, width, height);
    return label;
}

void showStoredPicture(QLabel* box, const QString& path) {
    const QPixmap picture(path);   // a missing file or one that is no picture leaves the box empty
    if (!picture.isNull()) box->setPixmap(picture);
}

}  // namespace

// Besides its own four pages, this adds boxes to frameGeneralColoring, frameSideBarColor and
// frameDefaultControlButtons, so those frames must exist already.
void frmMain::createGraphicsPages() {
    for (QFrame* page : {frameSystemLogo, frameStatusIcons, frameAboutLogo, frameSoundFiles})
        Form::place(page, 240, 240, 6150, 7800);

    note(frameSystemLogo, "Drag and Drop Graphic File Here to Set (128x25 pixels)", 240, 240, 5640, 480);
    picSysLogo1 = pictureBox(frameSystemLogo, 240, 840, 2400, 600);
    new platform::FileDrop(picSysLogo1, [this](const QString& path) { picSysLogo1_OLEDragDrop(path); });

    note(frameStatusIcons,
         "Drag and Drop Graphic File Here to Set  (Prefered Size is 16-Color 16x16 .ICO Files)", 240, 240, 5640, 480);
    for (int i = 5; i <= 9; ++i) {
        // Rows are 600 apart and count from box 5: box 7 lies at 900 + 2 * 600 = 2100 and is
        // labelled IconNames[2], "DND".
        const int top = 900 + (i - 5) * 600;
        picIcon[i] = pictureBox(frameStatusIcons, 240, top, 480, 480);
        note(frameStatusIcons, IconNames[i - 5], 900, top + 120, 2400, 255);
        // The number is captured by value because the handler runs long after the loop has ended,
        // and each box needs its own.
        new platform::FileDrop(picIcon[i], [this, i](const QString& path) { picIcon_OLEDragDrop(i, path); });
    }

    note(frameAboutLogo, "Drag and Drop Graphic File Here to Set  (Prefered Size is 150x40 pixels, .GIF or .JPG)",
         240, 240, 5640, 480);
    picHeaderGIF = pictureBox(frameAboutLogo, 240, 840, 2700, 900);
    new platform::FileDrop(picHeaderGIF, [this](const QString& path) { picHeaderGIF_OLEDragDrop(path); });

    const char* const soundNames[3] = {"Incoming IM Sound", "Authorization Sound", "Incoming Broadcast Sound"};
    for (int i = 0; i < 3; ++i) {
        // Each sound takes 1200: the third starts at 2640, with its box and Play button at 2940.
        const int top = 240 + i * 1200;
        note(frameSoundFiles, soundNames[i], 240, top, 3600, 255);
        Image1[i] = pictureBox(frameSoundFiles, 240, top + 300, 2400, 480);
        Image1[i]->setText("Drop Wav File Here to Set");
        new platform::FileDrop(Image1[i], [this, i](const QString& path) { Image1_OLEDragDrop(i, path); });
        btnPlay[i] = new QPushButton("Play", frameSoundFiles);
        btnPlay[i]->setToolTip("Play Sound");
        Form::place(btnPlay[i], 2760, top + 300, 1200, 480);
        connect(btnPlay[i], &QPushButton::clicked, this, [this, i] { btnPlay_Click(i); });
    }

    // This part sits below the caption group of the colouring page, which ends at 3840 + 2220 =
    // 6060. The picture ends at 7320, inside the page's height of 7800.
    note(frameGeneralColoring, "Title Bar Graphic (Drag and Drop Here to Set.  .GIF or .JPG File)", 240, 6180, 5640,
         480);
    picTitleBar = pictureBox(frameGeneralColoring, 240, 6720, 5640, 600);
    new platform::FileDrop(picTitleBar, [this](const QString& path) { picTitleBar_OLEDragDrop(path); });

    note(frameSideBarColor, "Drag and Drop SideBar Graphic File Here to Set  (.GIF or .JPG File)", 240, 3600, 5640,
         480);
    picSideLogo = pictureBox(frameSideBarColor, 240, 4140, 900, 3000);
    new platform::FileDrop(picSideLogo, [this](const QString& path) { picSideLogo_OLEDragDrop(path); });

    note(frameDefaultControlButtons, "Main Button", 240, 240, 1320, 255);
    note(frameDefaultControlButtons, "Add Button", 1680, 240, 1320, 255);
    for (int i = 0; i < 2; ++i) {
        // The lefts come out at 240 and 1680, under the two captions placed above.
        picControlButton[i] = pictureBox(frameDefaultControlButtons, 240 + i * 1440, 540, 1200, 600);
        new platform::FileDrop(picControlButton[i],
                               [this, i](const QString& path) { picControlButton_OLEDragDrop(i, path); });
    }

    // The page list shows this window in the main window's child area.
    auto* webIcons = new frmWebPageIcons(mdi_, &mdi_);
    webIcons->hide();
    mdi_.WebPageIcons = webIcons;
}

// A picture setting that already has a value is kept; an empty one is filled with its default path
// and saved. The sound settings are treated differently: each call writes them again with the
// staged path, whatever they held.
void frmMain::LoadPictureKeys() {
    const QString staging = frmMDI::StagingFolder();
    QDir().mkpath(staging);   // the drops stage their files here
    const std::pair<QString, QString> defaults[] = {
        {"SideLogoFile", "SideLogo.gif"}, {"SysLogoFile", "SysLogo.gif"}, {"HeaderFile", "About.gif"},
        {"Online", "Online.ico"},         {"Away", "Away.ico"},           {"DND", "DND.ico"},
        {"OffLine", "OffLine.ico"},       {"Auth", "Auth.ico"},           {"TitleBar", "Titlebar.gif"},
        {"MAINBUTTON", "MAINBUTTON.ico"}, {"ADDBUTTON", "ADDBUTTON.ico"},
    };
    // Runs in parallel with the defaults, eleven entries each: index 5 is the "DND" setting and
    // picIcon[7]. An entry added to one table needs its partner at the same place in the other.
    QLabel* const boxes[] = {picSideLogo, picSysLogo1, picHeaderGIF, picIcon[5],          picIcon[6],         picIcon[7],
                             picIcon[8],  picIcon[9],  picTitleBar,  picControlButton[0], picControlButton[1]};
    for (size_t i = 0; i < std::size(defaults); ++i) {
        QString file = setting(defaults[i].first);
        if (file.isEmpty()) {
            // The path is saved without a look at whether the file exists; showStoredPicture copes
            // with one that does not.
            file = QDir(staging).filePath(defaults[i].second);
            platform::settings().save("Vantra", "Settings", defaults[i].first, file);
        }
        showStoredPicture(boxes[i], file);
    }
    // The extension is added to the staged name, so the first sound becomes Notify_Wav.wav in the
    // staging folder.
    for (const Kind& sound : Sounds)
        platform::settings().save("Vantra", "Settings", sound.SettingKey,
                                  QDir(staging).filePath(sound.StagedName + ".wav"));
}

void frmMain::picSysLogo1_OLEDragDrop(const QString& path) { mdi_.UploadDropped(path, SysLogo, picSysLogo1); }

void frmMain::picIcon_OLEDragDrop(int Index, const QString& path) {
    // The boxes are numbered 5 to 9 but the kinds 0 to 4, so this check also keeps the subtraction
    // below inside the array: 9 gives entry 4, "Auth".
    if (Index < 5 || Index > 9) return;
    mdi_.UploadDropped(path, StatusIcons[Index - 5], picIcon[Index]);
}

void frmMain::picHeaderGIF_OLEDragDrop(const QString& path) { mdi_.UploadDropped(path, About, picHeaderGIF); }

void frmMain::picTitleBar_OLEDragDrop(const QString& path) { mdi_.UploadDropped(path, TitleBar, picTitleBar); }

void frmMain::picSideLogo_OLEDragDrop(const QString& path) { mdi_.UploadDropped(path, SideLogo, picSideLogo); }

void frmMain::picControlButton_OLEDragDrop(int Index, const QString& path) {
    if (Index < 0 || Index > 1) return;
    mdi_.UploadDropped(path, ControlButtons[Index], picControlButton[Index]);
}

void frmMain::Image1_OLEDragDrop(int Index, const QString& path) {
    if (Index < 0 || Index > 2) return;
    mdi_.UploadDropped(path, Sounds[Index], nullptr);   // a sound shows nothing new
}

void frmMain::btnPlay_Click(int Index) {
    if (Index < 0 || Index > 2) return;
    // The path is looked up at the click, so a setting changed since the page was built is the one
    // that plays.
    const QString file = setting(Sounds[Index].SettingKey);
    if (!file.isEmpty()) PlaySound(file);
}

void frmMain::PlaySound(const QString& path) {
    // isFile is false for a missing file and for a folder, and in both cases nothing is played.
    if (QFileInfo(path).isFile()) platform::PlayWave(path);
}

// Sorts the received names by their first three letters and saves each under its key. If two names
// lead to the same key, the later one stays.
void frmMain::RcvdGraphicFileNames(const CfxList& GFNames) {
    const std::pair<const char*, const char*> keys[] = {
        {"ONL", "File_ONLINE"},      {"OFF", "File_OFFLINE"},       {"AWA", "File_AWAY"},
        {"DND", "File_DND"},         {"NOT", "File_NOTIFY_WAV"},    {"NEW", "File_NEWSALERT_WAV"},
        {"ABO", "File_ABOUT"},       {"SID", "File_SIDELOGO"},      {"SYS", "File_SYSLOGO"},
        {"ALE", "File_ALERTLOGO"},   {"TIT", "File_TITLEBAR"},      {"MAI", "File_MAINBUTTON"},
        {"ADD", "File_ADDBUTTON"},
    };
    // The list counts from 1 and ends at the first empty entry, so names after a gap are not read.
    for (int i = 1; !GFNames[i].isEmpty(); ++i) {
        const QString name = GFNames[i];
        // Capitals make the match independent of case: "offline.ico" gives "OFF" and so
        // "File_OFFLINE".
        const QString start = name.left(3).toUpper();
        QString key;
        // The program stages the authorisation sound as "Auth_Wav": its name tells it from the icon in any case.
        if (start == "AUT") key = name.contains("_WAV", Qt::CaseInsensitive) ? "File_AUTH_WAV" : "File_AUTH";
        // "AUT" is not in the table because three letters can't tell its icon from its sound, so
        // this loop leaves a key chosen above alone.
        for (const auto& [letters, k] : keys)
            if (start == letters) key = k;
        // A name with an unknown start has no key and is passed over. The others are saved as
        // received, with their own case and extension.
        if (!key.isEmpty()) platform::settings().save("Vantra", "Graphics", key, name);
    }
}
