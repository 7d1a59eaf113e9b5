#pragma once
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "ZorCfxCtl/CfxRows.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class GridFill;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class frmMDI;
namespace platform {
class ZorSGrid;
}

// The links of this server with other servers of its kind: whether distant servers may connect here, and the
// distant servers this one connects to, with their state. Every change goes to the server at once.
class frmOtherServers : public platform::Form {
    Q_OBJECT
public:
    explicit frmOtherServers(frmMDI& mdi, QWidget* parent = nullptr);

    QLabel* lblNote;
    QPushButton* btnMoreInfo;               // does nothing
    QGroupBox* frameThisServer;             // " This ZorX-Server "
    QCheckBox* chkAllowOthers;
    QLineEdit* txtDistantPassword;
    QFrame* frameNonIntegral;               // shown while chkAllowOthers is ticked
    QCheckBox* chkConnInterface;
    QLabel* lblNonIntegralIP;
    QLineEdit* txtNonIntegralIP;            // shown while chkConnInterface is ticked; sent nowhere
    QListWidget* lstDistantServers;
    QGroupBox* frameConnections;            // " Connection to Other ZorX-Servers "
    QLineEdit* txtIP;
    QLineEdit* txtPass;
    QPushButton* btnAddServer;
    QPushButton* btnDeleteServer;
    QPushButton* btnReConnect;
    QLabel* lblTrying;                      // "Trying To Connect ..."
    QLabel* imgSrch;                        // the busy indicator's picture
    platform::ZorSGrid* ZorSGrid2;
    QPixmap img[4];                         // the busy indicator's pictures, in turn
    platform::Timer tmrRotate;              // 100 ms while a connection attempt is under way

    // The picture imgSrch shows: 0 to 3, or -1 for none.
    int ShownPicture() const { return shown_; }
    int SelectedRow() const { return selectedRow_; }
    // The password kept for a grid row (the grid itself shows only a mask).
    QString PasswordOf(int row) const;
    static constexpr const char* PasswordMask = "********";

    void Form_Load();
    void chkAllowOthers_Click();
    void txtDistantPassword_LostFocus();
    void chkConnInterface_Click();
    void btnAddServer_Click();
    void btnReConnect_Click();
    void btnDeleteServer_Click();
    void ZorSGrid2_DblClick(int row, int column);
    void tmrRotate_Timer();

    void ZorCfx1_RcvdZorXInterServerInfo(const QString& ZorXServerName, const QString& ZorXServerPassword,
                                         bool AllowCons);
    void ZorCfx1_RcvdMe2Servers(const QString& NMe2Servers, const CfxRows& Me2Servers);
    void ZorCfx1_RcvdServers2Me(const QString& NServers2Me, const CfxRows& Servers2Me);
    void ZorCfx1_RcvdZORISOutGoingConnectionResults(const QString& RemoteIP, const QString& RemoteName,
                                                    bool IsAuthed, const QString& NonConnReason);

private:
    void sendThisServer();
    void startTrying();
    // The row whose address equals the box: the remembered row when it does, else the first such row; 0 if none.
    int rowOfAddress(const QString& address) const;
    // A fill still running stops, and the kept passwords match the rows in the grid.
    void stopFill();

    frmMDI& mdi_;
    GridFill* fill_;
    QStringList passwords_;   // per grid row, in memory only
    int selectedRow_ = 0;
    int shown_ = -1;
    int filling_ = 0;         // a reply fills the boxes: their handlers send nothing back
};
