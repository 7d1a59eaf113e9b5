#pragma once
#include <QLabel>
#include <QPushButton>

#include "TransferForm.h"

class ZorEngine;

namespace ZorXQEN {

// Files coming from a contact: the files offered, the folder to save them in, accept or reject, the
// download's progress. A view of the engine's fileTransfer(); its buttons call the engine.
class frmRcvFTP : public TransferForm {
    Q_OBJECT
public:
    explicit frmRcvFTP(ZorEngine* engine, QWidget* parent = nullptr);

    QLabel* lblNFiles;
    QLabel* lblIPAddressHOLD;   // hidden
    QPushButton* btnReject;
    QPushButton* btnAccept;     // "&Begin Transfer"
    QPushButton* btnSaveAs;     // in the same place, until a folder is confirmed

    void Form_Load();
    void btnSaveAs_Click();
    void c_SelectionChanged(const QString& sPath, bool bAllowOk);
    void c_Chosen(const QString& sPath);
    void btnAccept_Click();
    void btnReject_Click();
    void Form_Unload() override;
    void Refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ZorXQEN
