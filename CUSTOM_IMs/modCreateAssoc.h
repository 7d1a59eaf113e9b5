#pragma once
#include <QString>

// The file types of the operator's utility programs, registered with the desktop at every start.
namespace modCreateAssoc {

// Registers files ending in E as opened by the utility program P beside this program: its type and a hidden
// desktop entry that is ignored while P is absent. The desktop's tools read them again only when a file
// changed. Failures are ignored. Returns whether a file changed.
bool CreateAssoc(const QString& P, const QString& E);

}  // namespace modCreateAssoc
