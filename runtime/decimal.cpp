#include "decimal.h"

#include <algorithm>
#include <array>

namespace vok {
namespace {

constexpr uint128 kMax = ~uint128(0);

constexpr std::array<uint128, Decimal::kMaxScale + 1> makePowers() {
    std::array<uint128, Decimal::kMaxScale + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
constexpr auto kPow10 = makePowers();

bool checkedMul(uint128 a, uint128 b, uint128& out) {
    if (a != 0 && b > kMax / a)
        return false;
    out = a * b;
    return true;
}

// Brings both mantissas to the larger scale.
bool align(const Decimal& x, const Decimal& y, uint128& mx, uint128& my, int& scale) {
    scale = std::max(x.scale(), y.scale());
    return checkedMul(x.mantissa(), kPow10[scale - x.scale()], mx) &&
           checkedMul(y.mantissa(), kPow10[scale - y.scale()], my);
}

// Sum of two signed magnitudes at the same scale.
std::optional<Decimal> signedSum(bool negX, uint128 mx, bool negY, uint128 my, int scale) {
    if (negX == negY) {
        if (my > kMax - mx)
            return std::nullopt;
        return Decimal::fromParts(negX, scale, mx + my);
    }
    if (mx >= my)
        return Decimal::fromParts(negX, scale, mx - my);
    return Decimal::fromParts(negY, scale, my - mx);
}

} // namespace

Decimal Decimal::fromInt(long long value) {
    Decimal d;
    d.m_null = false;
    d.m_negative = value < 0;
    d.m_mantissa = value < 0 ? uint128(-(value + 1)) + 1 : uint128(value);
    return d;
}

std::optional<Decimal> Decimal::fromParts(bool negative, int scale, uint128 mantissa) {
    if (scale < 0 || scale > kMaxScale)
        return std::nullopt;
    Decimal d;
    d.m_null = false;
    d.m_negative = negative && mantissa != 0;
    d.m_scale = scale;
    d.m_mantissa = mantissa;
    return d;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    uint128 mantissa = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        if (!checkedMul(mantissa, 10, mantissa) || mantissa > kMax - uint128(c - '0'))
            return std::nullopt;
        mantissa += uint128(c - '0');
        ++digits;
        if (point && ++scale > kMaxScale)
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    return fromParts(negative, scale, mantissa);
}

std::string Decimal::toString() const {
    if (m_null)
        return {};
    uint128 m = m_mantissa;
    int scale = m_scale;
    while (scale > 0 && m % 10 == 0) {
        m /= 10;
        --scale;
    }
    std::string digits;
    do {
        digits.push_back(char('0' + int(m % 10)));
        m /= 10;
    } while (m != 0);
    while (int(digits.size()) <= scale)
        digits.push_back('0');
    std::string out = m_negative ? "-" : "";
    for (int i = int(digits.size()) - 1; i >= 0; --i) {
        out.push_back(digits[std::size_t(i)]);
        if (i == scale && i != 0)
            out.push_back('.');
    }
    return out;
}

bool operator==(const Decimal& x, const Decimal& y) {
    if (x.isNull() || y.isNull())
        return x.isNull() && y.isNull();
    uint128 mx = 0, my = 0;
    int scale = 0;
    if (!align(x, y, mx, my, scale)) {
        // The values differ in magnitude by more than the mantissa can hold.
        return false;
    }
    return mx == my && (mx == 0 || x.isNegative() == y.isNegative());
}

std::optional<Decimal> decimal_multiply(const Decimal& x, const Decimal& y) {
    if (x.isNull() || y.isNull())
        return Decimal::null();
    uint128 m = 0;
    if (!checkedMul(x.mantissa(), y.mantissa(), m))
        return std::nullopt;
    return Decimal::fromParts(x.isNegative() != y.isNegative(), x.scale() + y.scale(), m);
}

std::optional<Decimal> decimal_add(const Decimal& x, const Decimal& y) {
    if (x.isNull() || y.isNull())
        return Decimal::null();
    uint128 mx = 0, my = 0;
    int scale = 0;
    if (!align(x, y, mx, my, scale))
        return std::nullopt;
    return signedSum(x.isNegative(), mx, y.isNegative(), my, scale);
}

std::optional<Decimal> decimal_subtract(const Decimal& x, const Decimal& y) {
    if (x.isNull() || y.isNull())
        return Decimal::null();
    uint128 mx = 0, my = 0;
    int scale = 0;
    if (!align(x, y, mx, my, scale))
        return std::nullopt;
    return signedSum(x.isNegative(), mx, !y.isNegative(), my, scale);
}

std::optional<Decimal> decimal_rounding(const Decimal& x, int places) {
    if (places < 0 || places > Decimal::kMaxScale)
        return std::nullopt;
    if (x.isNull())
        return Decimal::null();
    if (x.scale() <= places)
        return x;
    const uint128 divisor = kPow10[x.scale() - places];
    uint128 q = x.mantissa() / divisor;
    const uint128 r = x.mantissa() % divisor;
    if (r >= divisor - r) // r >= divisor / 2 without overflow: halves go away from zero
        ++q;
    return Decimal::fromParts(x.isNegative(), places, q);
}

} // namespace vok
