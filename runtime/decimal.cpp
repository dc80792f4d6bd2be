#include "decimal.h"

#include <algorithm>
#include <array>

namespace vok {
namespace {

constexpr uint128 kMax = ~uint128(0);
using decimal_detail::checkedMul;
using decimal_detail::kPow10;

// Brings both mantissas to the larger scale.
bool align(const Decimal& x, const Decimal& y, uint128& mx, uint128& my, int& scale) {
    scale = std::max(x.scale(), y.scale());
    return checkedMul(x.mantissa(), kPow10[std::size_t(scale - x.scale())], mx) &&
           checkedMul(y.mantissa(), kPow10[std::size_t(scale - y.scale())], my);
}

} // namespace

Decimal Decimal::fromInt(long long value) {
    Decimal d;
    d.m_null = false;
    d.m_negative = value < 0;
    d.m_mantissa = value < 0 ? uint128(-(value + 1)) + 1 : uint128(value);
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

} // namespace vok
