#pragma once
#include "platform/Form.h"

class frmMDI;

// The window of the links to other servers.
class frmOtherServers : public platform::Form {
    Q_OBJECT
public:
    explicit frmOtherServers(frmMDI& mdi, QWidget* parent = nullptr);

private:
    frmMDI& mdi_;
};
