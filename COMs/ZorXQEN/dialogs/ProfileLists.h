#pragma once
#include <QString>
#include <QStringList>

class QComboBox;

namespace ZorXQEN {

// The lists the profile boxes of the preferences and the registration wizard offer.
namespace ProfileLists {

// The 231 countries, "United States" first and again in its place.
const QStringList& Countries();
// The country as the list spells it: the misspellings of earlier versions are mapped to the list's names.
QString CountryItem(const QString& stored);
// Selects the stored value in the box; a value that is not among the items is added and selected, so that
// what was stored is shown and written back as it was. An empty value selects the first item.
void SelectStored(QComboBox* box, const QString& stored);

}  // namespace ProfileLists

}  // namespace ZorXQEN
