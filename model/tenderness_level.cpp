/*
 * Looks up a level's constant by its 1-based number, refusing others before indexing the array.
 */
#include "tenderness_level.h"

#include <stdexcept>

namespace vok {

const Decimal& level_value(int level) {
    if (level < 1 || level > int(kLevelCount))
        throw std::out_of_range("tenderness level must be 1, 2 or 3");
    return level_values[std::size_t(level - 1)];
}

} // namespace vok
