#pragma once
#include <QString>

// Marks in an address that tell where the other side is.
namespace AddressMarkers {

// Customer-service addresses end with this (after the "@"); a web visitor's key is its port number, "@"
// and this suffix.
inline const QString CustSvcSuffix = QStringLiteral("custsvc.zorx");
// A web visitor's address starts with this.
inline const QString WebVisitorPrefix = QStringLiteral("[WEB:");
// An ICQ contact's nick name starts with this.
inline const QString ICQPrefix = QStringLiteral("[ICQ]");

inline bool IsCustSvcAddress(const QString& address) { return address.toLower().endsWith(CustSvcSuffix); }
inline bool IsWebVisitor(const QString& address) { return address.startsWith(WebVisitorPrefix, Qt::CaseInsensitive); }

}  // namespace AddressMarkers
