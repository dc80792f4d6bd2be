#pragma once

#include "model/coefficient_set.h"

#include <string_view>

namespace vok {

// Reads a coefficient set written as a text table, one cut a line:
//     | cut  | intercept | a        | ... | j | level_coef |
//     | b1s1 | 57.14009  |          | ... |   | 11.30593   |
// The header names the columns (cut, intercept, any of the traits a .. j, level_coef); a trait
// without a column is used by no cut. A trait cell is empty or a sign and a magnitude. Every
// constant keeps the digits written. The rows must be the 24 cuts in cut_codes order; a table
// that breaks any rule is a programming error and throws std::logic_error.
coefficient_set read_coefficient_table(std::string_view text);

} // namespace vok
