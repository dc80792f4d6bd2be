#include "tenderness_level.h"

#include <stdexcept>

namespace vok {

const Decimal& level_value(int level) {
    // Read when the program is compiled: a level value that is no number does not compile.
    static constexpr std::array<Decimal, kLevelCount> values = [] {
        std::array<Decimal, kLevelCount> v;
        for (std::size_t k = 0; k < kLevelCount; ++k)
            v[k] = Decimal::parse(tenderness_levels[k].value_text).value();
        return v;
    }();
    if (level < 1 || level > int(kLevelCount))
        throw std::out_of_range("tenderness level must be 1, 2 or 3");
    return values[std::size_t(level - 1)];
}

} // namespace vok
