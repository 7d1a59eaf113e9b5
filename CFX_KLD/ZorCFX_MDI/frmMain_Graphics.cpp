#include "frmMain.h"

void frmMain::createGraphicsPages() {}

void frmMain::RcvdGraphicFileNames(const CfxList&) {}

void frmMain::LoadPictureKeys() {}
