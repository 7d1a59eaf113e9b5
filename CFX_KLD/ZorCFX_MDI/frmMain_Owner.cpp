#include "frmMain.h"

void frmMain::createOwnerPages() {}

void frmMain::RcvdAffiliateSettings(const QString&, const QString&, const QString&, const QString&, const QString&,
                                    const QString&, const QString&, const QString&) {}

void frmMain::PromptForAffiliateInfo() {}

void frmMain::RcvdEmailServerSettings(bool, const QString&, const QString&, const QString&, const QString&, bool) {}

void frmMain::RcvdZorHintMateInfo(bool, const QString&, const QString&, int, const CfxRows&) {}

void frmMain::GiveGridColumns() {}
