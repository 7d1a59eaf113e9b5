#include "FieldArray.h"

#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

FieldArray::FieldArray(const QStringList& items) {
    // Joined so that the fields are views like any others; the ends come from the lengths, so a
    // separator inside an item does not cut it.
    for (const QString& item : items) {
        if (!ends_.isEmpty()) text_ += u'|';
        text_ += item;
        ends_.append(text_.size());
    }
}

FieldArray FieldArray::split(const QString& text, QChar separator, Tail tail) {
    FieldArray fields(text);
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Every line received is cut here: eight characters compared at once, then each separator found.
    const __m128i sep = _mm_set1_epi16(short(separator.unicode()));
    for (; i + 8 <= n; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // The mask has two bits for each character; the lower one is enough.
        unsigned hits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(block, sep))) & 0x5555u;
        for (; hits != 0; hits &= hits - 1) fields.ends_.append(i + std::countr_zero(hits) / 2);
    }
#endif
    for (; i < n; ++i)
        if (data[i] == separator.unicode()) fields.ends_.append(i);
    if (tail == Tail::IsField) fields.ends_.append(n);
    return fields;
}

QStringList FieldArray::range(int from, int to) const {
    QStringList list;
    list.reserve(std::clamp<qsizetype>(qsizetype(to) - from + 1, 0, 1024));   // a few dozen at most in practice
    for (int i = from; i <= to; ++i) list << (*this)(i);
    return list;
}
