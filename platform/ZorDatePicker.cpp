/*
 * A date box that starts on the platform clock's day and gives its text through dateText, with
 * midnight as the time.
 */
#include "ZorDatePicker.h"

#include "Clock.h"

namespace platform {

ZorDatePicker::ZorDatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("M/dd/yyyy"));
    SetToday();
}

QString ZorDatePicker::ValueText() const { return dateText(QDateTime(date(), QTime(0, 0))); }

void ZorDatePicker::SetToday() { setDate(clock().now().date()); }

}  // namespace platform
