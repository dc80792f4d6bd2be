#pragma once

#include <QString>

namespace vok {

// The platform's trim: removes leading and trailing space characters (U+0020) and nothing else,
// so a tab or a full-width space at either end stays.
QString trim(const QString& text);

} // namespace vok
