#pragma once

#include "runtime/decimal.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vok {

// The ten grading traits of one carcass, in this order: a quality grade, b backfat thickness,
// c ribeye area, d carcass weight, e yield index, f marbling score, g meat colour, h fat colour,
// i texture, j maturity. Any of them may be null (left empty).
inline constexpr std::size_t kTraitCount = 10;
inline constexpr std::string_view kTraitLetters = "abcdefghij";

using trait_set = std::array<Decimal, kTraitCount>;

} // namespace vok
