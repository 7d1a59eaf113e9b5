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

void FieldArray::findAll(QStringView text, QChar c, Positions& out) {
    const char16_t* data = text.utf16();
    const char16_t wanted = c.unicode();
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i sought = _mm_set1_epi16(short(wanted));
    for (; i + 8 <= n; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // The mask has two bits for each character; the lower one is enough.
        unsigned hits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(block, sought))) & 0x5555u;
        for (; hits != 0; hits &= hits - 1) out.append(i + std::countr_zero(hits) / 2);
    }
#endif
    for (; i < n; ++i)
        if (data[i] == wanted) out.append(i);
}

FieldArray FieldArray::split(const QString& text, QChar separator, Tail tail) {
    FieldArray fields(text);
    findAll(text, separator, fields.ends_);
    if (tail == Tail::IsField) fields.ends_.append(text.size());
    return fields;
}

QStringList FieldArray::range(int from, int to) const {
    if (to < from) return {};
    // Exactly the fields asked for; the ones the line does not carry stay empty strings that cost nothing.
    QStringList list(qsizetype(to) - from + 1);
    QString* out = list.data();
    const int last = std::min(to, count());
    for (int i = std::max(from, 1); i <= last; ++i) out[i - from] = view(i).toString();
    return list;
}
