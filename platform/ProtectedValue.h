#pragma once
#include <QString>

namespace platform {

// Protected values: encrypted with a per-user key kept in a file of mode 0600 (made on first use),
// stored as text behind a marker.
QString protectText(const QString& clearText);
// The clear text of a protected value; a value without the marker is returned unchanged; a value
// with the marker that will not unprotect reads as empty, never as its ciphertext.
QString unprotectText(const QString& stored);
bool isProtected(const QString& stored);

}  // namespace platform
