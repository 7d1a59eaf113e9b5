/*
 * Supplies the profile combo boxes with their country list and puts stored values back into them.
 * A stored country first goes through CountryItem, which turns a few old spellings into list
 * entries, and then to SelectStored, which finds the text in the box or adds it. The box has to
 * hold its items before SelectStored runs; otherwise a stored value would be added as its only
 * entry.
 */
#include "ProfileLists.h"

#include <QComboBox>

namespace ZorXQEN::ProfileLists {

// Built on the first call and shared afterwards, so callers get a reference that stays valid while
// the program runs. The order is the order on screen, and the first entry is what SelectStored
// picks when nothing is stored.
const QStringList& Countries() {
    static const QStringList list = {
        "United States", "Afghanistan", "Albania", "Algeria", "American Samoa", "Andorra", "Angola", "Anguilla",
        "Antarctica", "Antigua (Barbuda)", "Argentina", "Armenia", "Aruba", "Ascension Island", "Australia",
        "Austria", "Azerbaijan", "Bahamas", "Bahrain", "Bangladesh", "Barbados", "Belarus", "Belgium", "Belize",
        "Benin", "Bermuda", "Bhutan", "Bolivia", "Bosnia & Herzegovina", "Botswana", "Brazil",
        "British Virgin Islands", "Brunei", "Bulgaria", "Burkina Faso", "Burundi", "Cambodia", "Cameroon", "Canada",
        "Cape Verde Island", "Cayman Islands", "Central African Rep.", "Chad Republic", "Chile", "China", "Colombia",
        "Comoros", "Congo Republic", "Cook Islands", "Costa Rica", "Croatia", "Cuba", "Cyprus", "Czech Republic",
        "Dem. Rep. of Korea", "Denmark", "Diego Garcia", "Djibouti", "Dominica", "Dominican Republic", "Ecuador",
        "Egypt", "El Salvador", "Equatorial Guinea", "Eritrea", "Estonia", "Ethiopia", "Faeroe Islands",
        "Falkland Islands", "Fiji Islands", "Finland", "France", "French Antilles", "French Guiana",
        "French Polynesia", "Gabon Republic", "Gambia", "Georgia", "Germany", "Ghana", "Gibraltar", "Greece",
        "Greenland", "Grenada", "Guadeloupe", "Guam", "Guantanamo", "Guatemala", "Guinea", "Guinea-Bissau", "Guyana",
        "Honduras", "Hong Kong", "Hungary", "Iceland", "India", "Indonesia", "Iran", "Iraq", "Ireland", "Israel",
        "Italy", "Ivory Coast", "Jamaica", "Japan", "Jordan", "Kazakhstan", "Kenya", "Kiribati", "Korea", "Kuwait",
        "Kyrgyzstan", "Laos", "Latvia", "Lebanon", "Lesotho", "Liberia", "Libya", "Liechtenstein", "Lithuania",
        "Luxembourg", "Macao", "Macedonia", "Madagascar", "Malawi", "Malaysia", "Maldives", "Mali Republic", "Malta",
        "Maritime Atlantic East", "Maritime Atlantic West", "Maritime Indian", "Maritime Pacific",
        "Marshall Islands", "Mauritania", "Mauritius", "Mayotte Isl.", "Mexico", "Micronesia", "Moldova", "Monaco",
        "Mongolia", "Montserrat", "Morocco", "Mozambique", "Myanmar", "Namibia", "Nauru", "Nepal", "Netherlands",
        "Netherlands Antilles", "Nevis Island", "New Caledonia", "New Zealand", "Nicaragua", "Niger Republic",
        "Nigeria", "Niue", "Norfolk Island", "Norway", "Oman", "Pakistan", "Palau", "Panama", "Papua New Guinea",
        "Paraguay", "Peru", "Philippines", "Poland", "Portugal", "Puerto Rico", "Qatar", "Reunion Island", "Romania",
        "Russia", "Rwanda", "Saipan", "San Marino", "Sao Tome", "Saudi Arabia", "Senegal", "Seychelles Islands",
        "Sierra Leone", "Singapore", "Slovakia", "Slovenia", "Solomon Islands", "Somali Republic", "South Africa",
        "Spain", "Sri Lanka", "St. Helena", "St. Kitts", "St. Lucia", "St. Pierre & Miquelon", "St. Vincent",
        "Sudan", "Suriname", "Swaziland", "Sweden", "Switzerland", "Syria", "Taiwan", "Tajikistan", "Tanzania",
        "Thailand", "Togo", "Tonga Islands", "Trinidad & Tobago", "Tunisia", "Turkey", "Turkmenistan",
        "Turks & Caicos", "Tuvalu", "Uganda", "Ukraine", "United Arab Emirates", "United Kingdom", "United States",
        "Uruguay", "Uzbekistan", "Vanuatu", "Venezuela", "Vietnam", "Wallis & Futuna Isl.", "Western Samoa", "Yemen",
        "Yugoslavia/Serbia", "Zaire", "Zambia", "Zimbabwe"
    };
    return list;
}

// Compares the whole text, case included, and returns anything it does not know unchanged, an
// empty text too. A stored "ustralia" comes back as "Australia" and so matches the list instead of
// being added as a second entry.
QString CountryItem(const QString& stored) {
    // Names earlier versions stored with their first letter or two letters swapped.
    if (stored == u"ustralia") return "Australia";
    if (stored == u"ndonesia") return "Indonesia";
    if (stored == u"Liechtenstien") return "Liechtenstein";
    return stored;
}

void SelectStored(QComboBox* box, const QString& stored) {
    if (stored.isEmpty()) {
        // A box without items has no first entry, and -1 is Qt's index for no selection.
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
        return;
    }
    // Matches the whole text with its case, so a stored "france" does not find "France" and is
    // added as it stands. For a text that is listed twice the search returns the earlier place.
    int i = box->findText(stored, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i < 0) {
        // addItem appends, so the new entry is the last one: in a box of three items it gets index
        // 3.
        box->addItem(stored);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

}  // namespace ZorXQEN::ProfileLists
