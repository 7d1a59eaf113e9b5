#include "frmMain.h"

void frmMain::createGeneralPropertiesPages() {}

void frmMain::RcvdGeneralProperties(const QString&, bool, bool, bool, bool, bool, bool, bool, const QString&, bool,
                                    bool, const CfxList&) {}

void frmMain::HideSearchOnlyControls() {}
