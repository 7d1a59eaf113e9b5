/*
 * Turns a window handle's text into a 32-bit number, or into no value when it does not parse or
 * fit.
 */
#include "clsFromZorSock.h"

#include "platform/ParseVal.h"

#include <cmath>
#include <limits>

clsFromZorSock::clsFromZorSock(QObject* parent) : QObject(parent) {}

std::optional<int> clsFromZorSock::HandleFromText(const QString& text) {
    const std::optional<double> v = platform::ParseVal(text);
    if (!v) return std::nullopt;
    const double rounded = std::nearbyint(*v);
    // The range is tested after rounding, because rounding can carry a value past the limit.
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}
