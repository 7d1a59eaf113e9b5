#include "frmMain.h"

void frmMain::createBroadcastPage() {}

void frmMain::FillTimeToLiveLists() {}
