/*
 * Supplies the slow, 256-bit half of the decimal arithmetic, plus integer conversion, text output
 * and equality. The inline fast paths call wideProduct and wideSum when a 128-bit mantissa or the
 * scale limit is exceeded; both compute the exact result in a Wide and pass it to fitted, which
 * sheds trailing zeros until it fits or gives up. Equality instead works in 128 bits through
 * align.
 */
#include "decimal.h"

#include <algorithm>
#include <array>

namespace vok {
namespace {

using decimal_detail::checkedMul;
using decimal_detail::kPow10;

// An unsigned 256-bit number, enough for any product of two mantissas and for a mantissa
// brought to any scale up to kMaxScale.
struct Wide {
    uint128 hi = 0;
    uint128 lo = 0;
};

// Multiplies by 64-bit halves. mid adds three values below 2^64, so it cannot wrap, and its upper
// half is the carry into hi.
Wide wideMul(uint128 a, uint128 b) {
    const uint128 a0 = std::uint64_t(a), a1 = a >> 64, b0 = std::uint64_t(b), b1 = b >> 64;
    const uint128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const uint128 mid = (p00 >> 64) + std::uint64_t(p01) + std::uint64_t(p10);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64), (mid << 64) | std::uint64_t(p00)};
}

Wide wideAdd(Wide a, Wide b) {
    // An unsigned sum that wrapped is smaller than either operand, which is how the carry into hi
    // is detected.
    const uint128 lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}

bool wideLess(Wide a, Wide b) {
    return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
}

// a - b for a >= b.
Wide wideSub(Wide a, Wide b) {
    return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

// w / 10, and whether the remainder is zero.
bool wideDiv10(Wide w, Wide& q) {
    const std::uint64_t limbs[4] = {std::uint64_t(w.hi >> 64), std::uint64_t(w.hi), std::uint64_t(w.lo >> 64),
                                    std::uint64_t(w.lo)};
    std::uint64_t out[4] = {};
    // Long division from the most significant limb down; rest stays below 10, so each quotient
    // digit fits in 64 bits.
    uint128 rest = 0;
    for (int n = 0; n < 4; ++n) {
        const uint128 current = (rest << 64) | limbs[n];
        out[n] = std::uint64_t(current / 10);
        rest = current % 10;
    }
    q = {(uint128(out[0]) << 64) | out[1], (uint128(out[2]) << 64) | out[3]};
    return rest == 0;
}

// Drops trailing zeros of the places while the mantissa or the scale does not fit.
std::optional<Decimal> fitted(bool negative, int scale, Wide m) {
    Wide q;
    // m takes the quotient only when the division was exact, so no digit is lost: mantissa 1500 at
    // scale 40 becomes 15 at 38. A scale still too large is refused by fromParts.
    while ((m.hi != 0 || scale > Decimal::kMaxScale) && scale > 0 && wideDiv10(m, q)) {
        m = q;
        --scale;
    }
    if (m.hi != 0)
        return std::nullopt;
    return Decimal::fromParts(negative, scale, m.lo);
}

// Brings both mantissas to the larger scale.
bool align(const Decimal& x, const Decimal& y, uint128& mx, uint128& my, int& scale) {
    scale = std::max(x.scale(), y.scale());
    return checkedMul(x.mantissa(), kPow10[std::size_t(scale - x.scale())], mx) &&
           checkedMul(y.mantissa(), kPow10[std::size_t(scale - y.scale())], my);
}

} // namespace

namespace decimal_detail {

std::optional<Decimal> wideProduct(Decimal x, Decimal y) {
    return fitted(x.isNegative() != y.isNegative(), x.scale() + y.scale(),
                  wideMul(x.mantissa(), y.mantissa()));
}

std::optional<Decimal> wideSum(Decimal x, bool negY, Decimal y) {
    const int scale = std::max(x.scale(), y.scale());
    const Wide mx = wideMul(x.mantissa(), kPow10[std::size_t(scale - x.scale())]);
    const Wide my = wideMul(y.mantissa(), kPow10[std::size_t(scale - y.scale())]);
    // Unlike signs subtract the smaller magnitude from the larger and keep the larger one's sign:
    // 1.5 - 2.25 aligns to 150 and 225, giving -0.75.
    if (x.isNegative() == negY)
        return fitted(negY, scale, wideAdd(mx, my));
    if (wideLess(mx, my))
        return fitted(negY, scale, wideSub(my, mx));
    return fitted(x.isNegative(), scale, wideSub(mx, my));
}

} // namespace decimal_detail

Decimal Decimal::fromInt(long long value) {
    Decimal d;
    d.m_null = false;
    d.m_negative = value < 0;
    // Adding 1 before negating keeps the smallest long long from overflowing, as its magnitude has
    // no positive counterpart.
    d.m_mantissa = value < 0 ? uint128(-(value + 1)) + 1 : uint128(value);
    return d;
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
    // Digits are stored lowest first, so these zeros end up in front: mantissa 5 at scale 2
    // becomes "500" and prints as 0.05.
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
