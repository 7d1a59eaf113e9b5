#include "frmDistribute.h"

#include "frmMDI.h"

frmDistribute::frmDistribute(frmMDI& mdi, QWidget* parent) : platform::Form(parent), mdi_(mdi) {}
