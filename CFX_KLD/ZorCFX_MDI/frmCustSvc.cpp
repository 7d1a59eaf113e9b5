#include "frmCustSvc.h"

#include "frmMDI.h"

frmCustSvc::frmCustSvc(frmMDI& mdi, QWidget* parent) : platform::Form(parent), mdi_(mdi) {}
