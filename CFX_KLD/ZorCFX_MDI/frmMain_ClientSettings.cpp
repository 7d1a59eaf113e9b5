#include "frmMain.h"

void frmMain::createClientSettingsPages() {}

void frmMain::RcvdClientSettings(const CfxClientSettings&) {}
