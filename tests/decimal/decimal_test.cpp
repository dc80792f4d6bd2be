/*
 * Pins down the rules of the decimal type: a sign, a mantissa up to 2^128 - 1 and a scale of 0 to
 * 38, with null as a value of its own. Texts go in through dec, results come back through str, and
 * most checks compare printed text, so a case reads as plain arithmetic. Two outcomes stay apart
 * throughout: an empty optional (or false from the in-place forms) is a failure, while null is a
 * successful result. Printing drops trailing zeros, so scale and mantissa are checked separately
 * where they matter. The tests share no state and can run in any order.
 */
#include "runtime/decimal.h"

#include <gtest/gtest.h>

using namespace vok;

namespace {

// A refused text marks the test as failed but does not stop it: the caller goes on with a default
// Decimal, which is null. Use it only for texts that must parse.
Decimal dec(const char* text) {
    auto d = Decimal::parse(text);
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

// "FAILED" stands for an empty optional. A null result prints as an empty string instead, so the
// two cannot be confused in a comparison.
std::string str(const std::optional<Decimal>& d) {
    return d ? d->toString() : "FAILED";
}

} // namespace

// Scale and mantissa keep the zeros as typed, while toString drops them: "+1.50" is held as 150 at
// scale 2 and printed as "1.5". A zero loses its minus sign on parsing but keeps its scale, so
// "-0.000" has scale 3 and is not negative.
TEST(Decimal, ParseKeepsDigitsAndScaleAsWritten) {
    struct Case {
        const char* text;
        bool negative;
        int scale;
        unsigned mantissa;
        const char* written;
    } cases[] = {
        {"0.0038", false, 4, 38, "0.0038"},
        {"3.5", false, 1, 35, "3.5"},
        {"4", false, 0, 4, "4"},
        {"-26.19941", true, 5, 2619941, "-26.19941"},
        {"+1.50", false, 2, 150, "1.5"},
        {"11.90", false, 2, 1190, "11.9"},
        {".5", false, 1, 5, "0.5"},
        {"7.", false, 0, 7, "7"},
        {"-0", false, 0, 0, "0"},
        {"-0.000", false, 3, 0, "0"},
        {"007.20", false, 2, 720, "7.2"},
        {"1626.79516", false, 5, 162679516, "1626.79516"},
    };
    for (const auto& c : cases) {
        const Decimal d = dec(c.text);
        EXPECT_FALSE(d.isNull());
        EXPECT_EQ(d.isNegative(), c.negative) << c.text;
        EXPECT_EQ(d.scale(), c.scale) << c.text;
        EXPECT_TRUE(d.mantissa() == c.mantissa) << c.text;
        EXPECT_EQ(d.toString(), c.written) << c.text;
    }
}

// The whole text has to be a number: blanks, exponents, group separators and full-width digits are
// refused, not skipped. The last two are well formed but do not fit, one by its mantissa and one
// by needing 39 decimals.
TEST(Decimal, ParseRefusesBadText) {
    for (const char* text :
         {"", "-", "+", ".", "1.2.3", "--1", "+-1", "1e5", "abc", " 1", "1 ", "1,000", "１２", "1\n2", "0x10",
          "99999999999999999999999999999999999999999", "0.000000000000000000000000000000000000001"})
        EXPECT_FALSE(Decimal::parse(text).has_value()) << text;
}

// The limit is 2^128 - 1, the largest unsigned 128-bit value. The text one higher has just as many
// digits, so a check on length alone would not tell them apart.
TEST(Decimal, LargestMantissaParsesAndOneMoreDoesNot) {
    EXPECT_EQ(dec("340282366920938463463374607431768211455").toString(),
              "340282366920938463463374607431768211455");
    EXPECT_FALSE(Decimal::parse("340282366920938463463374607431768211456").has_value());
}

TEST(Decimal, ExactArithmetic) {
    // A product adds the scales: 41757 at scale 5 times 10 at scale 0 is 417570 at scale 5,
    // printed without its last zero.
    EXPECT_EQ(str(decimal_multiply(dec("0.41757"), dec("10"))), "4.1757");
    EXPECT_EQ(str(decimal_multiply(dec("-0.5"), dec("-0.5"))), "0.25");
    EXPECT_EQ(str(decimal_multiply(dec("11.30593"), dec("3.5"))), "39.570755");
    EXPECT_EQ(str(decimal_add(dec("0.1"), dec("0.2"))), "0.3");
    // The operands are brought to the larger scale first: 100000 - 100001 = -1 at scale 5.
    EXPECT_EQ(str(decimal_subtract(dec("1"), dec("1.00001"))), "-0.00001");
    EXPECT_EQ(str(decimal_subtract(dec("-2.5"), dec("-2.5"))), "0");
    EXPECT_EQ(str(decimal_add(dec("-3"), dec("1.25"))), "-1.75");
    // Read directly, since the printed text would not prove that the sign flag is clear.
    EXPECT_EQ(decimal_multiply(dec("-1"), dec("0"))->isNegative(), false);
}

// A sum formed as the difference of large terms must not lose the digits that decide rounding.
TEST(Decimal, SumOfLargeOppositeTermsIsExact) {
    // steer b3s1 with b = 10, c = 90, d = 400, e = 60: intercept and four large products
    Decimal s = dec("1626.79516");
    // The running sum goes 1481.81546, 1742.90276, 1519.65476 and ends at 180.09656, with all five
    // decimals kept on the way.
    s = *decimal_subtract(s, *decimal_multiply(dec("14.49797"), dec("10")));
    s = *decimal_add(s, *decimal_multiply(dec("2.90097"), dec("90")));
    s = *decimal_subtract(s, *decimal_multiply(dec("0.55812"), dec("400")));
    s = *decimal_subtract(s, *decimal_multiply(dec("22.32597"), dec("60")));
    EXPECT_EQ(s.toString(), "180.09656");
    // a value a hair above a half and the same value less the hair
    const Decimal big = dec("100000000000000000000000.5");
    EXPECT_EQ(str(decimal_rounding(*decimal_add(big, dec("0.0000000001")), 0)), "100000000000000000000001");
    // This is the telling half of the pair: the exact half would also round up to ...001, so only
    // a sum that kept the 0.0000000001 comes out as ...000. The operands span 34 digits, far more
    // than a double holds.
    EXPECT_EQ(str(decimal_rounding(*decimal_subtract(big, dec("0.0000000001")), 0)),
              "100000000000000000000000");
}

// The sign does not change how the size is rounded: 2.45 to one place gives 2.5 and -2.45 gives
// -2.5. Rounding to even would give 52 for 52.5, so that case tells the two rules apart.
TEST(Decimal, RoundingHalvesAwayFromZero) {
    struct Case {
        const char* in;
        int places;
        const char* out;
    } cases[] = {
        {"52.5", 0, "53"},     {"-1.5", 0, "-2"},      {"21.5", 0, "22"},    {"180.5", 0, "181"},
        {"-0.5", 0, "-1"},     {"0.49999", 0, "0"},    {"-0.49999", 0, "0"}, {"-1.19387", 0, "-1"},
        {"11.91637", 0, "12"}, {"17.569335", 0, "18"}, {"2.449", 1, "2.4"},  {"2.45", 1, "2.5"},
        {"-2.45", 1, "-2.5"},  {"7", 0, "7"},          {"0.5", 0, "1"},      {"-44.02985", 0, "-44"},
    };
    for (const auto& c : cases) {
        const auto r = decimal_rounding(dec(c.in), c.places);
        EXPECT_EQ(str(r), c.out) << c.in;
        // Small negative inputs such as -0.49999 round to a zero mantissa, and the sign must go
        // with it.
        if (r && r->mantissa() == 0) {
            EXPECT_FALSE(r->isNegative()) << "negative zero from " << c.in;
        }
    }
    EXPECT_EQ(decimal_rounding(dec("-0.4"), 0)->toString(), "0");
    // The result takes the scale of the places asked for, not that of the input.
    EXPECT_EQ(decimal_rounding(dec("-0.4"), 0)->scale(), 0);
}

TEST(Decimal, NullPropagates) {
    const Decimal n;
    const Decimal one = dec("1");
    // Either operand being null is enough, so both orders are tried for each operation.
    for (const auto& r :
         {decimal_multiply(n, one), decimal_multiply(one, n), decimal_add(n, one), decimal_add(one, n),
          decimal_subtract(n, one), decimal_subtract(one, n), decimal_rounding(n, 0)}) {
        ASSERT_TRUE(r.has_value()) << "null is a value, not a failure";
        EXPECT_TRUE(r->isNull());
    }
    EXPECT_EQ(n.toString(), "");
    EXPECT_TRUE(n == Decimal::null());
    // Null and zero differ, even though both may look empty to a caller that only reads the
    // mantissa.
    EXPECT_FALSE(n == dec("0"));
}

TEST(Decimal, OverflowIsAFailureNeverAWrap) {
    const Decimal max = dec("340282366920938463463374607431768211455");
    EXPECT_FALSE(decimal_add(max, dec("1")).has_value());
    // Subtracting a negative number adds the sizes, so it can overflow just as the addition above
    // does.
    EXPECT_FALSE(decimal_subtract(max, dec("-1")).has_value());
    EXPECT_FALSE(decimal_multiply(max, dec("2")).has_value());
    // 2^64 times 2^64 is 2^128, exactly one above the limit. A product kept to 128 bits would wrap
    // to 0.
    EXPECT_FALSE(decimal_multiply(dec("18446744073709551616"), dec("18446744073709551616")).has_value());
    // rescaling to a common scale can overflow too
    EXPECT_FALSE(decimal_add(dec("34028236692093846346337460743176821145"), dec("0.01")).has_value());
    // the scale of a product beyond the supported range
    EXPECT_FALSE(
        decimal_multiply(dec("0.0000000000000000000001"), dec("0.0000000000000000000001")).has_value());
    // Negative places are refused; they do not mean rounding to tens.
    EXPECT_FALSE(decimal_rounding(dec("1.5"), -1).has_value());
    // results close to the limit still come out exactly
    EXPECT_EQ(str(decimal_subtract(max, dec("1"))), "340282366920938463463374607431768211454");
    // With opposite signs the sizes are subtracted, so operands at the limit are no reason to
    // fail.
    EXPECT_EQ(str(decimal_add(max, dec("-340282366920938463463374607431768211455"))), "0");
}

TEST(Decimal, EqualityIsByValue) {
    EXPECT_TRUE(dec("1.50") == dec("1.5"));
    EXPECT_TRUE(dec("0") == dec("-0.00"));
    EXPECT_FALSE(dec("1.5") == dec("-1.5"));
    // Bringing the large value to scale 1 would need ten times the limit. The comparison still has
    // to answer "not equal" rather than wrap or fail.
    EXPECT_FALSE(dec("340282366920938463463374607431768211455") == dec("0.1"));
    // The lowest 64-bit integer has no positive counterpart in its own type, so fromInt cannot
    // simply negate it there. It is written as a subtraction because its size is not a valid
    // signed literal.
    EXPECT_EQ(Decimal::fromInt(-9223372036854775807LL - 1).toString(), "-9223372036854775808");
}

// The in-place forms write into an operand safely and leave the result alone on a failure.
TEST(Decimal, InPlaceFormsMayOverwriteAnOperand) {
    // The same object is operand and target: 57.14009 - 4.1757 = 52.96439, plus 8.2071 = 61.17149,
    // then squared. A form that wrote its target before reading both operands would go wrong at
    // the squaring.
    Decimal s = dec("57.14009");
    ASSERT_TRUE(decimal_subtract(s, s, dec("4.1757")));
    ASSERT_TRUE(decimal_add(s, s, dec("8.2071")));
    ASSERT_TRUE(decimal_multiply(s, s, s));
    EXPECT_EQ(s.toString(), "3741.9511888201");
    ASSERT_TRUE(decimal_rounding(s, s, 0));
    EXPECT_EQ(s.toString(), "3742");

    const Decimal max = dec("340282366920938463463374607431768211455");
    // A marker value: it must still be 7 after four failing calls in a row.
    Decimal kept = dec("7");
    EXPECT_FALSE(decimal_add(kept, max, dec("1")));
    EXPECT_FALSE(decimal_multiply(kept, max, dec("2")));
    EXPECT_FALSE(decimal_subtract(kept, max, dec("-1")));
    EXPECT_FALSE(decimal_rounding(kept, max, -1));
    EXPECT_EQ(kept.toString(), "7");

    // Null counts as success here, so unlike the failures above it does replace the target.
    ASSERT_TRUE(decimal_add(kept, kept, Decimal()));
    EXPECT_TRUE(kept.isNull());
}

// Exact results that fit come out, whatever trailing zeros the operands or the text carry.
TEST(Decimal, TrailingZerosNeverMakeAFittingResultFail) {
    const std::string e38 = "0.00000000000000000000000000000000000001";
    const std::string one38 = "1.00000000000000000000000000000000000000";
    const std::string e37 = "10000000000000000000000000000000000000";
    const std::string max = "340282366920938463463374607431768211455";
    // Zeros are dropped only as far as needed to fit. For example 1.0 times 1e-38 is 10 at scale
    // 39, which becomes 1 at scale 38. In the sum ending in 145.5 + 0.50 the total passes the
    // limit at scale 1 but fits at scale 0, so the intermediate value needs more than 128 bits.
    // With 0.05 instead, no zero can be dropped and the sum fails.
    struct Case {
        std::string x;
        char op; // '*', '+', '-'; 'r': rounding to y places; 'p': parse of x alone
        std::string y;
        std::string out;
    } cases[] = {
        {"1.0", '*', e38, e38},
        {"0.10000000000000000000", '*', "0.10000000000000000000", "0.01"},
        {"20000000000000000000.0000000000", '*', "500000000000000000.0000000000", e37},
        {"-0.50", '*', "0.0000000000000000000000000000000000002", "-0.0000000000000000000000000000000000001"},
        {one38, '+', "10", "11"},
        {e37, '+', "0.10", e37 + ".1"},
        {e37, '-', "0.10", "9999999999999999999999999999999999999.9"},
        {"-0.10", '+', e37, "9999999999999999999999999999999999999.9"},
        {one38, '-', "-10", "11"},
        {"34028236692093846346337460743176821145.5", '+', "0.50", "34028236692093846346337460743176821146"},
        {"-34028236692093846346337460743176821145.5", '-', "0.50", "-34028236692093846346337460743176821146"},
        {"1.5", 'r', "39", "1.5"},
        {"-2.45", 'r', "60", "-2.45"},
        {"1.000000000000000000000000000000000000000000", 'p', "", "1"},
        {max + ".000", 'p', "", max},
        {".0000000000000000000000000000000000000000", 'p', "", "0"},
        {"-0.00000000000000000000000000000000000001000", 'p', "", "-" + e38},
        // what does not fit still fails
        {"18446744073709551616.0", '*', "18446744073709551616.0", "FAILED"},
        {"0.1", '*', e38, "FAILED"},
        {"-0.50", '*', e38, "FAILED"},
        {"34028236692093846346337460743176821145.5", '+', "0.05", "FAILED"},
        {max + ".0", '+', "0.5", "FAILED"},
        {max + "0.0", 'p', "", "FAILED"},
        {"0.0000000000000000000000000000000000000010", 'p', "", "FAILED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x + " " + c.op + " " + c.y);
        // Parse cases bypass dec, because dec would report an expected refusal as a failed test.
        if (c.op == 'p') {
            EXPECT_EQ(str(Decimal::parse(c.x)), c.out);
            continue;
        }
        const Decimal x = dec(c.x.c_str());
        // For 'r' the second text is a count of places, not a decimal.
        const std::optional<Decimal> r = c.op == 'r'   ? decimal_rounding(x, std::stoi(c.y))
                                         : c.op == '*' ? decimal_multiply(x, dec(c.y.c_str()))
                                         : c.op == '+' ? decimal_add(x, dec(c.y.c_str()))
                                                       : decimal_subtract(x, dec(c.y.c_str()));
        EXPECT_EQ(str(r), c.out);
    }
}

// Scales as the operands give them wherever they fit.
TEST(Decimal, ResultsKeepTheirScaleWhereItFits) {
    // 150 times 20 is 3000 at scale 3; it fits, so its zeros stay although they would not be
    // printed.
    EXPECT_EQ(decimal_multiply(dec("1.50"), dec("2.0"))->scale(), 3);
    EXPECT_EQ(decimal_add(dec("1.50"), dec("2"))->scale(), 2);
    EXPECT_EQ(dec("1.500").scale(), 3);
    // The scales add up to 39, one too many, so exactly one zero is dropped.
    EXPECT_EQ(decimal_multiply(dec("0.10"), dec("0.0000000000000000000000000000000000001"))->scale(), 38);
}
