#pragma once
#include <QString>

// The file types of the operator's utility programs, registered with the desktop at every start.
namespace modCreateAssoc {

// Registers files ending in E as opened by the utility program P beside this program: its type and a hidden
// desktop entry that is ignored while P is absent. Failures are ignored. Returns whether a file changed; then
// RefreshAssoc tells the desktop.
bool CreateAssoc(const QString& P, const QString& E);
// Has the desktop's tools read the registered types again, without waiting for them.
void RefreshAssoc();

}  // namespace modCreateAssoc
