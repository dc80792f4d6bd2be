#pragma once

#include "runtime/decimal.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vok {

// One of the three aging targets; every cut equation subtracts level_coef x its level_value.
struct tenderness_level {
    int number;                  // 1, 2, 3
    std::string_view suffix;     // of the result column: "_1"
    std::string_view header;     // in the result table: "보통"
    std::string_view value_text; // the level_value as written
};

inline constexpr std::size_t kLevelCount = 3;

inline constexpr std::array<tenderness_level, kLevelCount> tenderness_levels = {{
    {1, "_1", "보통", "4"},
    {2, "_2", "연함", "3.5"},
    {3, "_3", "매우연함", "3"},
}};

// The level_values of the levels 1, 2, 3: 4, 3.5 (scale 1) and 3. Read when the program is
// compiled: a level value that is no number does not compile.
inline constexpr std::array<Decimal, kLevelCount> level_values = [] {
    std::array<Decimal, kLevelCount> v;
    for (std::size_t k = 0; k < kLevelCount; ++k)
        v[k] = Decimal::parse(tenderness_levels[k].value_text).value();
    return v;
}();

// The level_value of level 1, 2 or 3; throws std::out_of_range for another level.
const Decimal& level_value(int level);

} // namespace vok
