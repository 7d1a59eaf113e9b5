#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <utility>

// A 1-based array of texts as the server's lines are read: a field the line does not carry reads as empty.
// The array keeps the text it was cut from (shared, not copied) and only where each field ends, so cutting a
// line makes no string per field; a field becomes a string of its own only when it is read with ().
class FieldArray {
public:
    // Whether the text after the last separator is a field too (a list) or not (a server line).
    enum class Tail { Dropped, IsField };

    // Where each of a character stands in a text, in order. Every line received is searched so (for its
    // line feed and its separators), so this looks at several characters at once.
    using Positions = QVarLengthArray<qsizetype, 32>;
    static void findAll(QStringView text, QChar c, Positions& out);

    FieldArray() = default;
    explicit FieldArray(const QStringList& items);   // each item whole, whatever it holds
    FieldArray(const FieldArray&) = default;
    FieldArray(FieldArray&&) noexcept = default;
    FieldArray& operator=(const FieldArray&) = default;
    // The positions' own move assignment (Qt 6.4) drops a heap buffer the target holds, so the target lets
    // go of it first.
    FieldArray& operator=(FieldArray&& other) noexcept {
        text_ = std::move(other.text_);
        ends_.clear();
        ends_.squeeze();
        ends_ = std::move(other.ends_);
        return *this;
    }
    static FieldArray split(const QString& text, QChar separator, Tail tail = Tail::Dropped);

    QString operator()(int i) const { return view(i).toString(); }
    // The field without a copy: valid while this array (or a copy of it) lives, whatever becomes of the
    // string it was cut from.
    QStringView view(int i) const {
        if (i < 1 || i > ends_.size()) return {};
        const qsizetype start = i == 1 ? 0 : ends_[i - 2] + 1;
        return QStringView(text_).sliced(start, ends_[i - 1] - start);
    }
    int count() const { return int(ends_.size()); }
    QStringList range(int from, int to) const;   // fields from..to, missing ones empty
    QStringList items() const { return range(1, count()); }

private:
    explicit FieldArray(const QString& text) : text_(text) {}

    QString text_;
    // Where each field ends in text_; the next one starts one separator further. Inline room for the
    // fields of almost every server line, so cutting one allocates nothing.
    Positions ends_;
};
