#pragma once
#include "platform/Form.h"

class frmMDI;

// The system log and message search window.
class frmSysLog : public platform::Form {
    Q_OBJECT
public:
    explicit frmSysLog(frmMDI& mdi, QWidget* parent = nullptr);

private:
    frmMDI& mdi_;
};
