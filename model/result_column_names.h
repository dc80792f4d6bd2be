#pragma once

#include "model/cut_codes.h"
#include "model/tenderness_level.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vok {

// The 72 result columns: cut by cut in cut_codes order and, within a cut, _1, _2, _3
// ("b1s1_1", "b1s1_2", "b1s1_3", "b2s1_1", ... "b9s2_3"). Index n is column number n + 1.
inline constexpr std::size_t kResultCount = kCutCount * kLevelCount;

// 0-based index into result_column_names of a cut (0-based, cut_codes order) at level 1, 2 or 3.
constexpr std::size_t result_column_index(std::size_t cut, int level) {
    return cut * kLevelCount + std::size_t(level - 1);
}

namespace detail {

inline constexpr std::size_t kColumnNameLength = 6; // "b1s1" + "_1"

constexpr auto make_result_column_chars() {
    std::array<std::array<char, kColumnNameLength>, kResultCount> names{};
    for (std::size_t c = 0; c < kCutCount; ++c) {
        for (std::size_t k = 0; k < kLevelCount; ++k) {
            auto& name = names[c * kLevelCount + k];
            std::size_t n = 0;
            for (char ch : cut_codes[c])
                name[n++] = ch;
            for (char ch : tenderness_levels[k].suffix)
                name[n++] = ch;
        }
    }
    return names;
}

inline constexpr auto result_column_chars = make_result_column_chars();

constexpr auto make_result_column_names() {
    std::array<std::string_view, kResultCount> views{};
    for (std::size_t n = 0; n < kResultCount; ++n)
        views[n] = std::string_view(result_column_chars[n].data(), kColumnNameLength);
    return views;
}

} // namespace detail

inline constexpr std::array<std::string_view, kResultCount> result_column_names =
    detail::make_result_column_names();

} // namespace vok
