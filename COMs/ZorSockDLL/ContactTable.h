#pragma once
#include <QString>
#include <QStringView>
#include <QVector>
#include <array>

// The server link's own copy of the contact list: rows of 20 text columns, both 1-based.
// Column 1 is the contact's e-mail address (the row key), 5 the IP address, 8 the listener port,
// 9 the UDP port, 10 the status word, 20 the accepted connection that last carried a message.
class ContactTable {
public:
    static constexpr int Columns = 20;
    static constexpr int MaxRows = 1000;   // rows the server may add beyond the member's own list

    int rows() const { return int(rows_.size()); }
    void resize(int rows);
    // Reading outside the table gives an empty text; writing outside it does nothing.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& value);
    // The same from a field of a line: a string is made only when the cell does not already hold this text.
    void setCell(int row, int column, QStringView value);
    // The first row whose column 1 equals the address (letter case ignored when asked), or 0.
    int find(QStringView emailAddress, Qt::CaseSensitivity cs) const;
    int append(const QString& emailAddress);   // a new row; returns its number, or 0 when the table is full
    void clear() { rows_.clear(); }

private:
    QVector<std::array<QString, Columns>> rows_;
};
