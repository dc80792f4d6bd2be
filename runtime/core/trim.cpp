/*
 * Moves two indexes inward over spaces; in a text of spaces only they meet, which gives an empty
 * result.
 */
#include "trim.h"

namespace vok {

QString trim(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace vok
