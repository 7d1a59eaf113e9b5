#pragma once
#include <QString>
#include <QStringList>

// Cuts the text arriving on a TCP connection into server lines. A line feed ends a line unless a
// carriage return stands before it; a carriage return and line feed end a line only at the end of an
// arrived chunk (the line keeps its carriage return, which falls after the last "|"). Unlike a plain
// chunk-by-chunk cut, an unfinished tail is kept and put in front of the next chunk, so a line split
// by TCP is neither lost nor dispatched in pieces.
class LineCutter {
public:
    static constexpr qsizetype MaxPending = 64 * 1024;

    QStringList feed(const QString& chunk);
    void clear() { pending_.clear(); discarding_ = false; pool_.clear(); }
    bool hasPending() const { return !pending_.isEmpty(); }

private:
    QString pending_;
    bool discarding_ = false;   // an over-long line is being dropped up to its line feed
    // The strings of the lines handed out: once their taker lets one go, a later line is written into it
    // instead of into a new string.
    QStringList pool_;
};
