#pragma once
#include "platform/Form.h"

class frmMDI;

// The window that distributes the messengers to a list of people.
class frmDistribute : public platform::Form {
    Q_OBJECT
public:
    explicit frmDistribute(frmMDI& mdi, QWidget* parent = nullptr);

private:
    frmMDI& mdi_;
};
