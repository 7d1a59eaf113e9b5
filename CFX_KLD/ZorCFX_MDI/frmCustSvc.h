#pragma once
#include "platform/Form.h"

class frmMDI;

// The customer-service groups window.
class frmCustSvc : public platform::Form {
    Q_OBJECT
public:
    explicit frmCustSvc(frmMDI& mdi, QWidget* parent = nullptr);

private:
    frmMDI& mdi_;
};
