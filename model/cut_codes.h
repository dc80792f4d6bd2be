#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vok {

// The 24 sub-primal cuts in the order of the result table's lines and columns, and of the
// model's computing and storing: b, the primal group, s, the cut within the group.
inline constexpr std::size_t kCutCount = 24;

inline constexpr std::array<std::string_view, kCutCount> cut_codes = {
    "b1s1", "b2s1", "b2s2", "b2s3", "b2s4", "b3s1", "b4s1", "b5s1", "b5s2", "b5s3", "b5s4", "b5s5",
    "b6s1", "b6s2", "b7s1", "b7s2", "b7s3", "b7s4", "b7s5", "b8s1", "b8s2", "b8s3", "b9s1", "b9s2",
};

} // namespace vok
