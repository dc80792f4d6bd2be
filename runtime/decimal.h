#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vok {

__extension__ typedef unsigned __int128 uint128;

// Exact decimal number: sign, scale (digits after the point) and an unsigned 128-bit mantissa,
// or null. Arithmetic never rounds and never wraps: a result that does not fit is a failure,
// returned as std::nullopt, which callers must not confuse with a null Decimal. A result keeps
// the scale that its operands give it (1.50 x 2 is 3.00); only where that scale or mantissa
// would not fit are trailing zeros dropped, so every exact result that fits comes out.
class Decimal {
public:
    static constexpr int kMaxScale = 38;

    // A default-constructed Decimal is null.
    constexpr Decimal() = default;

    static constexpr Decimal null() { return Decimal(); }
    static Decimal fromInt(long long value);
    // mantissa x 10^-scale with the given sign; nullopt when scale is outside 0..kMaxScale.
    static constexpr std::optional<Decimal> fromParts(bool negative, int scale, uint128 mantissa);
    // Text: optional '+' or '-', digits with at most one '.', at least one digit; nothing else.
    // The scale is the number of digits written after the point ("1.50" has 2), less the
    // trailing zeros that would not fit.
    static constexpr std::optional<Decimal> parse(std::string_view text);

    constexpr bool isNull() const { return m_null; }
    constexpr bool isNegative() const { return m_negative; }
    constexpr int scale() const {
        // What assign ensures, told to the compiler: it then drops the range check of a result
        // whose scale is that of an operand (a sum, a rounding).
        if (m_scale < 0 || m_scale > kMaxScale)
            __builtin_unreachable();
        return m_scale;
    }
    constexpr uint128 mantissa() const { return m_mantissa; }

    // Makes this Decimal mantissa x 10^-scale with the given sign; false (and unchanged) when
    // scale is outside 0..kMaxScale.
    constexpr bool assign(bool negative, int scale, uint128 mantissa) {
        if (scale < 0 || scale > kMaxScale)
            return false;
        m_null = false;
        m_negative = negative && mantissa != 0;
        m_scale = scale;
        m_mantissa = mantissa;
        return true;
    }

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
// x rounded to `places` digits after the point, halves away from zero; null for a null x; x
// itself when it has no more places than that.
std::optional<Decimal> decimal_rounding(const Decimal& x, int places);

// The same operations in the platform's form: the result is written into `result`, which may be
// one of the operands; false is a failure, and `result` is then left as it was. They are defined
// inline below because the model runs them by the thousand per evaluation; multiply also runs
// when the program is compiled, for the products of two constants.
constexpr bool decimal_multiply(Decimal& result, const Decimal& x, const Decimal& y);
bool decimal_add(Decimal& result, const Decimal& x, const Decimal& y);
bool decimal_subtract(Decimal& result, const Decimal& x, const Decimal& y);
bool decimal_rounding(Decimal& result, const Decimal& x, int places);

namespace decimal_detail {

constexpr std::array<uint128, Decimal::kMaxScale + 1> makePowers() {
    std::array<uint128, Decimal::kMaxScale + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
inline constexpr auto kPow10 = makePowers();

constexpr bool fits64(uint128 v) {
    return (v >> 64) == 0;
}

// a x b, false when it does not fit; the common case of two 64-bit factors is one multiply.
constexpr bool checkedMul(uint128 a, uint128 b, uint128& out) {
    if (fits64(a) && fits64(b)) {
        out = uint128(std::uint64_t(a)) * std::uint64_t(b);
        return true;
    }
    return !__builtin_mul_overflow(a, b, &out);
}

// The slow paths, taken only where the fast ones find no room: they work on 256 bits and drop
// trailing zeros until the result fits, nullopt when it still does not. They take their operands
// by value and return the result, so that no operand or result of the fast path has its address
// taken: the inlined fast path keeps its Decimals in registers.
[[gnu::cold]] std::optional<Decimal> wideProduct(Decimal x, Decimal y);
[[gnu::cold]] std::optional<Decimal> wideSum(Decimal x, bool negY, Decimal y);

// x + y, with y's sign given as negY, at the scale of the operand with more places; false when
// that does not fit in 128 bits.
inline bool narrowSum(Decimal& result, const Decimal& x, bool negY, const Decimal& y) {
    uint128 mx = x.mantissa();
    uint128 my = y.mantissa();
    int scale = x.scale();
    if (x.scale() < y.scale()) {
        scale = y.scale();
        if (!checkedMul(mx, kPow10[std::size_t(y.scale() - x.scale())], mx))
            return false;
    } else if (y.scale() < x.scale()) {
        if (!checkedMul(my, kPow10[std::size_t(x.scale() - y.scale())], my))
            return false;
    }
    const bool negX = x.isNegative();
    if (negX == negY) {
        uint128 sum = 0;
        if (__builtin_add_overflow(mx, my, &sum))
            return false;
        return result.assign(negX, scale, sum);
    }
    if (mx >= my)
        return result.assign(negX, scale, mx - my);
    return result.assign(negY, scale, my - mx);
}

// Keeps a slow path's result, false for its failure (result then unchanged).
constexpr bool taken(Decimal& result, const std::optional<Decimal>& wide) {
    if (!wide)
        return false;
    result = *wide;
    return true;
}

inline bool signedSum(Decimal& result, const Decimal& x, bool negY, const Decimal& y) {
    if (narrowSum(result, x, negY, y)) [[likely]]
        return true;
    return taken(result, wideSum(x, negY, y));
}

// m / 10^K, halves rounded up; K a constant, so the compiler divides by multiplying with the
// reciprocal instead of a 64-bit division, which takes tens of cycles.
template <std::size_t K> inline uint128 roundedBy(std::uint64_t m) {
    constexpr std::uint64_t divisor = std::uint64_t(kPow10[K]);
    const std::uint64_t q = m / divisor;
    const std::uint64_t r = m % divisor;
    return q + (r >= divisor - r ? 1 : 0); // r >= divisor / 2 without overflow
}

// mantissa / 10^shift for a shift of 1 .. kMaxScale, halves rounded up; for a 64-bit mantissa and
// a shift up to 19 (the rounding of every figure) by a constant divisor.
inline uint128 roundedMantissa(uint128 mantissa, std::size_t shift) {
    if (fits64(mantissa)) [[likely]] {
        const std::uint64_t m = std::uint64_t(mantissa);
        // One divisor a line.
        // clang-format off
        switch (shift) {
        case 1: return roundedBy<1>(m);
        case 2: return roundedBy<2>(m);
        case 3: return roundedBy<3>(m);
        case 4: return roundedBy<4>(m);
        case 5: return roundedBy<5>(m);
        case 6: return roundedBy<6>(m);
        case 7: return roundedBy<7>(m);
        case 8: return roundedBy<8>(m);
        case 9: return roundedBy<9>(m);
        case 10: return roundedBy<10>(m);
        case 11: return roundedBy<11>(m);
        case 12: return roundedBy<12>(m);
        case 13: return roundedBy<13>(m);
        case 14: return roundedBy<14>(m);
        case 15: return roundedBy<15>(m);
        case 16: return roundedBy<16>(m);
        case 17: return roundedBy<17>(m);
        case 18: return roundedBy<18>(m);
        case 19: return roundedBy<19>(m);
        default: return 0; // 10^shift is more than twice any 64-bit mantissa
        }
        // clang-format on
    }
    const uint128 divisor = kPow10[shift];
    const uint128 r = mantissa % divisor;
    return mantissa / divisor + (r >= divisor - r ? 1 : 0);
}

template <typename Op> std::optional<Decimal> returned(Op op) {
    Decimal result;
    if (!op(result))
        return std::nullopt;
    return result;
}

enum class ParseResult { Parsed, NotANumber, TooLarge };

// Unsigned digits with at most one '.', at least one digit.
constexpr ParseResult parseDigits(std::string_view text, bool negative, Decimal& out) {
    uint128 mantissa = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    bool tooLarge = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return ParseResult::NotANumber;
        ++digits;
        if (tooLarge)
            continue;
        const uint128 digit = uint128(c - '0');
        if (!checkedMul(mantissa, 10, mantissa) || mantissa > ~uint128(0) - digit)
            tooLarge = true;
        mantissa += digit;
        if (point && ++scale > Decimal::kMaxScale)
            tooLarge = true;
    }
    if (digits == 0)
        return ParseResult::NotANumber;
    if (tooLarge)
        return ParseResult::TooLarge;
    out.assign(negative, scale, mantissa);
    return ParseResult::Parsed;
}

} // namespace decimal_detail

constexpr std::optional<Decimal> Decimal::fromParts(bool negative, int scale, uint128 mantissa) {
    Decimal d;
    if (!d.assign(negative, scale, mantissa))
        return std::nullopt;
    return d;
}

constexpr std::optional<Decimal> Decimal::parse(std::string_view text) {
    using decimal_detail::ParseResult;
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Decimal d;
    const ParseResult result = decimal_detail::parseDigits(text, negative, d);
    if (result == ParseResult::Parsed)
        return d;
    if (result == ParseResult::NotANumber || text.find('.') == std::string_view::npos)
        return std::nullopt;
    // Zeros at the end of the places add nothing to the value.
    while (text.back() == '0')
        text.remove_suffix(1);
    if (text.back() == '.')
        text.remove_suffix(1);
    if (text.empty())
        text = "0";
    if (decimal_detail::parseDigits(text, negative, d) != ParseResult::Parsed)
        return std::nullopt;
    return d;
}

constexpr bool decimal_multiply(Decimal& result, const Decimal& x, const Decimal& y) {
    if (x.isNull() || y.isNull()) {
        result = Decimal::null();
        return true;
    }
    uint128 m = 0;
    const bool narrow = decimal_detail::checkedMul(x.mantissa(), y.mantissa(), m) &&
                        result.assign(x.isNegative() != y.isNegative(), x.scale() + y.scale(), m);
    if (narrow) [[likely]]
        return true;
    return decimal_detail::taken(result, decimal_detail::wideProduct(x, y));
}

inline bool decimal_add(Decimal& result, const Decimal& x, const Decimal& y) {
    if (x.isNull() || y.isNull()) {
        result = Decimal::null();
        return true;
    }
    return decimal_detail::signedSum(result, x, y.isNegative(), y);
}

inline bool decimal_subtract(Decimal& result, const Decimal& x, const Decimal& y) {
    if (x.isNull() || y.isNull()) {
        result = Decimal::null();
        return true;
    }
    return decimal_detail::signedSum(result, x, !y.isNegative(), y);
}

inline bool decimal_rounding(Decimal& result, const Decimal& x, int places) {
    if (places < 0)
        return false;
    if (x.isNull() || x.scale() <= places) {
        result = x;
        return true;
    }
    // Halves away from zero: the magnitude's halves rounded up.
    const uint128 q = decimal_detail::roundedMantissa(x.mantissa(), std::size_t(x.scale() - places));
    return result.assign(x.isNegative(), places, q);
}

inline std::optional<Decimal> decimal_multiply(const Decimal& x, const Decimal& y) {
    return decimal_detail::returned([&](Decimal& r) { return decimal_multiply(r, x, y); });
}
inline std::optional<Decimal> decimal_add(const Decimal& x, const Decimal& y) {
    return decimal_detail::returned([&](Decimal& r) { return decimal_add(r, x, y); });
}
inline std::optional<Decimal> decimal_subtract(const Decimal& x, const Decimal& y) {
    return decimal_detail::returned([&](Decimal& r) { return decimal_subtract(r, x, y); });
}
inline std::optional<Decimal> decimal_rounding(const Decimal& x, int places) {
    return decimal_detail::returned([&](Decimal& r) { return decimal_rounding(r, x, places); });
}

} // namespace vok
