#pragma once
#include <QDate>
#include <QDateEdit>
#include <QString>

namespace platform {

// The date picker: a date box with a month calendar that drops down from it. It shows and gives its date as the
// system writes dates ("m/dd/yyyy").
class ZorDatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit ZorDatePicker(QWidget* parent = nullptr);

    QDate Value() const { return date(); }
    void setValue(const QDate& value) { setDate(value); }
    // The date chosen, as "m/dd/yyyy".
    QString ValueText() const;
    // Sets the picker to the present day of the platform clock.
    void SetToday();
};

}  // namespace platform
