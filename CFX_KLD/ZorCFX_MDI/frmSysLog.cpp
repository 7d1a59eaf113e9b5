#include "frmSysLog.h"

#include "frmMDI.h"

frmSysLog::frmSysLog(frmMDI& mdi, QWidget* parent) : platform::Form(parent), mdi_(mdi) {}
