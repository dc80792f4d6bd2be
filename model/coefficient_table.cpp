/*
 * Builds the one-line message for a broken table rule and throws it, leaving the cell out when it
 * is empty.
 */
#include "coefficient_table.h"

#include <stdexcept>
#include <string>

namespace vok::coefficient_table_detail {

void bad_table(std::string_view what, std::string_view cell, std::string_view line) {
    std::string text = "coefficient table: " + std::string(what);
    if (!cell.empty())
        text += ": " + std::string(cell);
    throw std::logic_error(text + ": " + std::string(line));
}

} // namespace vok::coefficient_table_detail
