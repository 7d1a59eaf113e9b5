/*
 * Makes four page windows, each holding on to this main window, and hides them once adoptChild has
 * taken them in.
 */
#include "frmCustSvc.h"
#include "frmDistribute.h"
#include "frmMDI.h"
#include "frmOtherServers.h"
#include "frmSysLog.h"

void frmMDI::createPageWindows() {
    CustSvcForm = new frmCustSvc(*this);
    OtherServersForm = new frmOtherServers(*this);
    SysLogForm = new frmSysLog(*this);
    DistributeForm = new frmDistribute(*this);
    for (QWidget* form : {CustSvcForm, OtherServersForm, SysLogForm, DistributeForm}) adoptChild(form)->hide();
}
