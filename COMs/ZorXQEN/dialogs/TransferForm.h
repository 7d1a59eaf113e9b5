#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStringList>

#include "BusyForm.h"
#include "ClickLabel.h"
#include "FileTransferState.h"
#include "WindowLook.h"
#include "platform/ZorBar.h"

class ZorEngine;

namespace ZorXQEN {

// What the two file-transfer windows share: the side strip, the frame naming the other member, the total, the
// list of files, the progress bar and text, the engine's colours, and showing the engine's state of the transfer.
class TransferForm : public BusyForm {
    Q_OBJECT
public:
    ClickLabel* picLogo;
    QGroupBox* Frame1;
    QLabel* NameBox;
    QLabel* EmailBox;
    QLabel* lblTotalBytes;
    QListWidget* lstFiles;
    platform::ZorBar* ZorBar1;
    QLabel* lblProgress;

    void SetMyColor();
    void picLogo_Click();

protected:
    TransferForm(ZorEngine* engine, const QString& frameCaption, Qt::WindowFlags flags, QWidget* parent);
    // Colours, strip, size and place, then the carrier's load.
    void loadLook(int widthTwips, int heightTwips);
    void showView(const FileTransferState::View& v, const QString& defaultCaption);

    QPointer<ZorEngine> engine_;
    WindowLook look_;

private:
    bool shown_ = false;   // the busy base's flag; the windows seam knows whether the window is open
    QStringList shownEntries_;
};

}  // namespace ZorXQEN
