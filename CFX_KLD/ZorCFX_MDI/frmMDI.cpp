#include "frmMDI.h"

#include <QLabel>
#include <QListWidget>

#include "ZorCfxAppWindows.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "frmMain.h"
#include "platform/Shell.h"
#include "platform/ZorFTP.h"

frmMDI::frmMDI(std::shared_ptr<ZorCfxAppWindows> boxes, std::shared_ptr<ZorCfxWindows> linkWindows,
               QWidget* parent)
    : QMainWindow(parent), boxes_(boxes ? std::move(boxes) : std::make_shared<DesktopZorCfxAppWindows>(this)) {
    setWindowTitle("ZorCfx Configuration Tool    (ZorCfx)");
    ZorCfx1 = new ZorCfx(this, std::move(linkWindows));
    ZorCfx1->hide();
    ZorFTP1 = new platform::ZorFTP(this);
    List1 = new QListWidget(this);
    lblName = new QLabel(this);
    Main = new frmMain(*this, *boxes_, this);
    connectReplies();
}

frmMDI::~frmMDI() = default;

void frmMDI::SelectLine(int line) { List1->setCurrentRow(line); }

void frmMDI::ZorToURL(const QString& address) { platform::OpenURL(address); }
