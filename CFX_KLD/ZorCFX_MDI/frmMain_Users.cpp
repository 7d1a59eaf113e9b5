#include "frmMain.h"

void frmMain::createUsersPage() {}

void frmMain::GiveUsersGridColumns() {}
