#pragma once
#include <QString>
#include <QStringList>

#include "FieldArray.h"

class QWidget;
struct ParentPosition;

// The engine library's module: stateless helpers shared by the engine and its windows. The state lives in the
// engine's parts (ZorEngine's settings, session, contacts and windows).
namespace Module1 {

// Records ("|" records and lines are split, joined and given field text by ZorWire).
FieldArray SplitQueue(const QString& text);     // a pending-item queue, items closed by character 127
FieldArray SplitList(const QString& text);      // a comma list, items closed by ","

// Places a window beside the host window as last recorded: "TOP", "MID", "BOT" or "CEN".
void PlaceForm(QWidget* form, const QString& where, const ParentPosition& parent);

// E-mail addresses.
bool IsEmailChar(QChar c);
// An address of the network's form, and not the member's own.
bool IsValidEmail(const QString& address, const QString& ownAddress);
QString ExtractEmail(const QString& text);

// Numbers and other networks.
bool IsAllDigits(const QString& text);
bool IsICQNumber(const QString& text);
QString StripNetTag(const QString& text);

// Texts a line carries: each line break (CR LF, CR or LF) becomes one blank.
QString CrLfToSpaces(QString text);

}  // namespace Module1
