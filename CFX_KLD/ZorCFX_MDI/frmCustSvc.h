#pragma once
#include <QString>

#include "ZorCfxCtl/CfxRows.h"
#include "platform/Form.h"

class GridFill;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmMDI;
namespace platform {
class ZorSGrid;
}

// The customer-service groups window: the server's list of company and group pairs, each change sent whole, and
// the default customer-service picture set by a drop and uploaded.
class frmCustSvc : public platform::Form {
    Q_OBJECT
public:
    explicit frmCustSvc(frmMDI& mdi, QWidget* parent = nullptr);

    QGroupBox* Frame1;          // " Default Customer Service Graphic  "
    QLabel* Picture2;           // takes a dropped picture file
    QGroupBox* Frame2;          // " Add Customer Service Groups"
    QLineEdit* txtCoName;
    QLineEdit* txtCoGroup;
    QPushButton* btnAddGroup;
    QPushButton* btnDelete;
    platform::ZorSGrid* ZorSGrid2;

    // The grid row last double-clicked; 0 when none is remembered.
    int SelectedRow() const { return selectedRow_; }

    void Form_Load();
    void btnAddGroup_Click();
    void ZorSGrid2_DblClick(int row, int column);
    void btnDelete_Click();
    void Picture2_OLEDragDrop(const QString& path);
    // The server's list: the grid is emptied and filled with it.
    void ZorCfx1_RcvdCustomerServiceGroups(int NGrps, const CfxRows& CoGrpArray);

    // The most pairs the list sent to the server holds.
    static constexpr int MaxGroups = 1000;

private:
    // The row whose company and group equal these (letter case ignored): the remembered row when it does, else
    // the first such row; 0 when none does.
    int rowOf(const QString& company, const QString& group) const;
    // Sends every row with both cells filled, in grid order (up to MaxGroups).
    void sendGroups();

    frmMDI& mdi_;
    GridFill* fill_;
    int selectedRow_ = 0;
};
