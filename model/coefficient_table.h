#pragma once

#include "model/coefficient_set.h"

#include <string_view>

namespace vok {

// Reads a coefficient set written as a text table, one cut a line:
//     | cut  | intercept | a        | ... | j | level_coef |
//     | b1s1 | 57.14009  |          | ... |   | 11.30593   |
// The header names the columns (cut, intercept, any of the traits a .. j, level_coef); a trait
// without a column is used by no cut. A trait cell is empty or a sign and a magnitude. Every
// constant keeps the digits written. The rows must be the 24 cuts in cut_codes order. The sets
// are read when the program is compiled: a table that breaks any rule does not compile; read at
// run time, it throws std::logic_error.
constexpr coefficient_set read_coefficient_table(std::string_view text);

namespace coefficient_table_detail {

// Throws std::logic_error naming the rule, the cell and the line; not constexpr, so that a
// broken table fails the compilation at the call.
[[noreturn]] void bad_table(std::string_view what, std::string_view cell, std::string_view line);

constexpr std::size_t kMaxColumns = 3 + kTraitCount;

enum class column_kind { cut, intercept, trait, level_coef };

struct column {
    column_kind kind = column_kind::cut;
    std::size_t trait = 0;
};

constexpr std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Splits "| x | y |" into its trimmed cells.
constexpr std::size_t split_row(std::string_view line, std::array<std::string_view, kMaxColumns>& cells) {
    line = trim(line);
    if (line.size() < 2 || line.front() != '|' || line.back() != '|')
        bad_table("a row starts and ends with '|'", {}, line);
    line = line.substr(1, line.size() - 2);
    std::size_t count = 0;
    while (true) {
        const std::size_t bar = line.find('|');
        if (count == kMaxColumns)
            bad_table("too many cells", {}, line);
        cells[count++] = trim(line.substr(0, bar));
        if (bar == std::string_view::npos)
            return count;
        line.remove_prefix(bar + 1);
    }
}

constexpr column column_of(std::string_view name, std::string_view line) {
    if (name == "cut")
        return {column_kind::cut, 0};
    if (name == "intercept")
        return {column_kind::intercept, 0};
    if (name == "level_coef")
        return {column_kind::level_coef, 0};
    if (name.size() == 1 && kTraitLetters.find(name[0]) != std::string_view::npos)
        return {column_kind::trait, kTraitLetters.find(name[0])};
    bad_table("unknown column", name, line);
}

constexpr Decimal number(std::string_view cell, std::string_view line) {
    const auto d = Decimal::parse(cell);
    if (!d)
        bad_table("not a number", cell, line);
    return *d;
}

// A positive magnitude, written without a sign.
constexpr Decimal magnitude(std::string_view cell, std::string_view line) {
    if (cell.empty() || cell.front() == '+' || cell.front() == '-')
        bad_table("a magnitude has no sign", cell, line);
    const Decimal d = number(cell, line);
    if (d.mantissa() == 0)
        bad_table("a magnitude is positive", cell, line);
    return d;
}

constexpr std::optional<trait_term> term(std::string_view cell, std::string_view line) {
    if (cell.empty())
        return std::nullopt;
    if (cell.front() != '+' && cell.front() != '-')
        bad_table("a trait coefficient carries its sign", cell, line);
    return trait_term{cell.front() == '+' ? term_sign::plus : term_sign::minus,
                      magnitude(cell.substr(1), line)};
}

} // namespace coefficient_table_detail

constexpr coefficient_set read_coefficient_table(std::string_view text) {
    using namespace coefficient_table_detail;
    std::array<column, kMaxColumns> columns{};
    std::size_t column_count = 0;
    std::size_t rows = 0;
    coefficient_set set;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (trim(line).empty())
            continue;
        std::array<std::string_view, kMaxColumns> cells{};
        const std::size_t count = split_row(line, cells);
        if (column_count == 0) {
            unsigned seen = 0;
            for (std::size_t n = 0; n < count; ++n) {
                columns[n] = column_of(cells[n], line);
                const unsigned bit =
                    1u << (columns[n].kind == column_kind::trait ? 4 + columns[n].trait
                                                                 : std::size_t(columns[n].kind));
                if (seen & bit)
                    bad_table("a column twice", {}, line);
                seen |= bit;
            }
            if ((seen & 0b1011u) != 0b1011u)
                bad_table("cut, intercept and level_coef columns are required", {}, line);
            column_count = count;
            continue;
        }
        if (count != column_count)
            bad_table("a row has as many cells as the header", {}, line);
        if (rows == kCutCount)
            bad_table("more rows than cuts", {}, line);
        cut_equation& e = set.equations[rows];
        for (std::size_t n = 0; n < count; ++n) {
            switch (columns[n].kind) {
            case column_kind::cut:
                if (cells[n] != cut_codes[rows])
                    bad_table("rows follow the cut list, expected", cut_codes[rows], line);
                e.cut = cut_codes[rows];
                break;
            case column_kind::intercept:
                e.intercept = number(cells[n], line);
                break;
            case column_kind::trait:
                e.trait_coef[columns[n].trait] = term(cells[n], line);
                break;
            case column_kind::level_coef:
                e.level_coef = magnitude(cells[n], line);
                break;
            }
        }
        for (std::size_t t = 0; t < kTraitCount; ++t) {
            if (const std::optional<trait_term>& given = e.trait_coef[t]) {
                Decimal coef = given->magnitude;
                coef.assign(given->sign == term_sign::minus, coef.scale(), coef.mantissa());
                e.terms[e.term_count++] = used_term{t, coef};
            }
        }
        for (std::size_t k = 0; k < kLevelCount; ++k) {
            if (!decimal_multiply(e.level_terms[k], e.level_coef, level_values[k]))
                bad_table("a level term fits a number", {}, line);
        }
        ++rows;
    }
    if (rows != kCutCount)
        bad_table("one row for each of the 24 cuts", {}, "the end of the table");
    return set;
}

} // namespace vok
