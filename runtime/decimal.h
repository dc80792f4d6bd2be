#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vok {

__extension__ typedef unsigned __int128 uint128;

// Exact decimal number: sign, scale (digits after the point) and an unsigned 128-bit mantissa,
// or null. Arithmetic never rounds and never wraps: a result that does not fit is a failure,
// returned as std::nullopt, which callers must not confuse with a null Decimal.
class Decimal {
public:
    static constexpr int kMaxScale = 38;

    // A default-constructed Decimal is null.
    constexpr Decimal() = default;

    static constexpr Decimal null() { return Decimal(); }
    static Decimal fromInt(long long value);
    // mantissa x 10^-scale with the given sign; nullopt when scale is outside 0..kMaxScale.
    static std::optional<Decimal> fromParts(bool negative, int scale, uint128 mantissa);
    // Text: optional '+' or '-', digits with at most one '.', at least one digit; nothing else.
    static std::optional<Decimal> parse(std::string_view text);

    bool isNull() const { return m_null; }
    bool isNegative() const { return m_negative; }
    int scale() const { return m_scale; }
    uint128 mantissa() const { return m_mantissa; }

    // Plain text: no exponent, no grouping, '-' for negatives, no needless trailing zeros;
    // the empty string for null.
    std::string toString() const;

    // Value equality (1.50 == 1.5); two nulls are equal, null equals no number.
    friend bool operator==(const Decimal& x, const Decimal& y);

private:
    bool m_null = true;
    bool m_negative = false;
    int m_scale = 0;
    uint128 m_mantissa = 0;
};

// The runtime's exact arithmetic. A null operand gives a null result; nullopt is a failure
// (the exact result does not fit).
std::optional<Decimal> decimal_multiply(const Decimal& x, const Decimal& y);
std::optional<Decimal> decimal_add(const Decimal& x, const Decimal& y);
std::optional<Decimal> decimal_subtract(const Decimal& x, const Decimal& y);
// x rounded to `places` digits after the point, halves away from zero; null for a null x.
std::optional<Decimal> decimal_rounding(const Decimal& x, int places);

} // namespace vok
