#include "frmMain.h"

void frmMain::createColoringPage() {}

void frmMain::RcvdGenColor(const QString&, const QString&, const QString&, const QString&, const QString&,
                           const QString&, const QString&, const QString&, const QString&, const QString&,
                           const QString&, const QString&, const QString&, const QString&) {}

void frmMain::OpenColorPicker(ColorBox*, const QString&, int) {}

void frmMain::FillCaptionLists() {}
