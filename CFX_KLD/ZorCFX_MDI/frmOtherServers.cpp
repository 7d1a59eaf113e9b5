#include "frmOtherServers.h"

#include "frmMDI.h"

frmOtherServers::frmOtherServers(frmMDI& mdi, QWidget* parent) : platform::Form(parent), mdi_(mdi) {}
