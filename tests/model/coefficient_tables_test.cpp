// The three coefficient sets hold the facts their tables state, with every digit as written.
#include "model/coefficient_table.h"
#include "model/tenderness_level.h"
#include "model_test_support.h"

#include <map>
#include <stdexcept>
#include <string>

using namespace vok;
using namespace vok::test;

namespace {

// Expected facts of one coefficient set, which the test recounts from the equations. cutsPerTrait
// holds, by trait position, how many cuts use that trait, so its entries add up to terms (steer:
// 11+4+9+6+4+4+2+11+9+12 = 72). Both lists of codes must be in cut-list order, because they are
// compared as vectors.
struct SetFacts {
    const char* name;
    const coefficient_set& set;
    int terms;
    int added; // -1 where not stated
    std::array<int, kTraitCount> cutsPerTrait;
    std::vector<std::string_view> withoutTerms;
    std::vector<std::string_view> negativeIntercepts;
};

} // namespace

TEST(CoefficientTables, SetsHoldTheirStatedFacts) {
    const SetFacts facts[] = {
        {"steer", steer_coefficients(), 72, 39, {11, 4, 9, 6, 4, 4, 2, 11, 9, 12}, {}, {"b8s3"}},
        {"cow", cow_coefficients(), 141, 57, {22, 7, 14, 19, 8, 22, 7, 8, 19, 15}, {"b7s3"}, {}},
        {"bull",
         bull_coefficients(),
         61,
         -1,
         {7, 9, 6, 4, 10, 9, 4, 5, 0, 7},
         {"b2s4", "b5s3", "b7s2", "b7s3", "b7s5", "b8s1", "b9s1"},
         {"b5s5", "b8s3"}},
    };
    for (const SetFacts& f : facts) {
        SCOPED_TRACE(f.name);
        int terms = 0, added = 0;
        std::array<int, kTraitCount> perTrait{};
        std::vector<std::string_view> withoutTerms, negative;
        for (std::size_t c = 0; c < kCutCount; ++c) {
            const cut_equation& e = f.set.equations[c];
            // The equations must stand in the order of cut_codes, because the tests below find an
            // equation by the position that cut_index gives for its code.
            EXPECT_EQ(e.cut, cut_codes[c]);
            int used = 0;
            for (std::size_t t = 0; t < kTraitCount; ++t) {
                // An empty optional means that the cut does not use the trait. It is not the same
                // as a coefficient of zero, which the reader refuses.
                if (const auto& term = e.trait_coef[t]) {
                    ++used;
                    ++perTrait[t];
                    // The comparison counts 1 for a plus term and 0 for a minus term: steer's 39
                    // added terms leave 72 - 39 = 33 subtracted ones.
                    added += term->sign == term_sign::plus;
                }
            }
            terms += used;
            if (used == 0)
                withoutTerms.push_back(e.cut);
            if (e.intercept.isNegative())
                negative.push_back(e.cut);
        }
        EXPECT_EQ(terms, f.terms);
        if (f.added >= 0) {
            EXPECT_EQ(added, f.added);
        }
        EXPECT_EQ(perTrait, f.cutsPerTrait);
        EXPECT_EQ(withoutTerms, f.withoutTerms);
        EXPECT_EQ(negative, f.negativeIntercepts);
    }
}

// Groups the cow cuts by how many traits they use. The groups agree with the set's total of terms:
// 2x2 + 2x3 + 3x4 + 3x5 + 3x6 + 1x7 + 4x8 + 3x9 + 2x10 = 141, with b7s3 adding none.
TEST(CoefficientTables, CowTraitsPerCut) {
    const std::map<int, std::vector<std::string_view>> stated = {
        {0, {"b7s3"}},
        {2, {"b4s1", "b7s4"}},
        {3, {"b7s2", "b9s1"}},
        {4, {"b2s1", "b5s1", "b6s1"}},
        {5, {"b6s2", "b7s1", "b8s2"}},
        {6, {"b2s2", "b3s1", "b9s2"}},
        {7, {"b5s3"}},
        {8, {"b2s3", "b2s4", "b5s4", "b5s5"}},
        {9, {"b1s1", "b5s2", "b8s3"}},
        {10, {"b7s5", "b8s1"}},
    };
    std::map<int, std::vector<std::string_view>> found;
    for (const cut_equation& e : cow_coefficients().equations) {
        int used = 0;
        for (char letter : kTraitLetters)
            used += uses(e, letter);
        // The index operator creates a group on first use, so an unexpected count shows up as an
        // extra key and fails the comparison of the maps.
        found[used].push_back(e.cut);
    }
    EXPECT_EQ(found, stated);
}

// Constants keep mantissa and scale exactly as written.
TEST(CoefficientTables, DigitsAsWritten) {
    // A constant is mantissa / 10^scale with its sign kept apart: -26.19941 is negative, 2619941
    // at scale 5. Checking both numbers tells 0.0038 (38 at scale 4) from 0.00380 (380 at scale
    // 5), which are equal in value.
    struct Case {
        const coefficient_set& set;
        const char* cut;
        char field; // a trait letter, 'I' intercept or 'L' level_coef
        bool negative;
        int scale;
        unsigned long long mantissa;
    };
    const Case cases[] = {
        {steer_coefficients(), "b2s1", 'e', false, 4, 38},        // +0.0038
        {steer_coefficients(), "b2s3", 'I', false, 4, 375148},    // 37.5148
        {steer_coefficients(), "b1s1", 'L', false, 5, 1130593},   // 11.30593
        {steer_coefficients(), "b8s3", 'I', true, 5, 2619941},    // -26.19941
        {steer_coefficients(), "b3s1", 'I', false, 5, 162679516}, // 1626.79516
        {steer_coefficients(), "b3s1", 'e', true, 5, 2232597},    // -22.32597
        {cow_coefficients(), "b7s2", 'd', true, 4, 96},           // -0.0096
        {cow_coefficients(), "b2s2", 'j', false, 4, 7029},        // +0.7029
        {cow_coefficients(), "b2s3", 'I', false, 0, 19317},       // 19317
        {cow_coefficients(), "b5s5", 'e', true, 5, 41548365},     // -415.48365
        {bull_coefficients(), "b4s1", 'c', true, 3, 8},           // -0.008
        {bull_coefficients(), "b2s1", 'L', false, 4, 67278},      // 6.7278
        {bull_coefficients(), "b9s2", 'I', false, 4, 335802},     // 33.5802
        {bull_coefficients(), "b5s5", 'I', true, 5, 12591886},    // -125.91886
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cut) + " " + c.field);
        const cut_equation& e = c.set.equations[cut_index(c.cut)];
        Decimal value;
        bool negative = false;
        // An intercept carries its sign inside the Decimal, while a trait term keeps it in a
        // separate member beside a bare magnitude, so the sign is read from a different place for
        // each.
        if (c.field == 'I') {
            value = e.intercept;
            negative = value.isNegative();
        } else if (c.field == 'L') {
            value = e.level_coef;
        } else {
            // The position of the letter in kTraitLetters is the index of its coefficient. Any
            // other character would make find return npos, far outside the array.
            const auto& term = e.trait_coef[kTraitLetters.find(c.field)];
            ASSERT_TRUE(term.has_value());
            value = term->magnitude;
            negative = term->sign == term_sign::minus;
            EXPECT_FALSE(value.isNegative()) << "the sign belongs to the term";
        }
        EXPECT_EQ(negative, c.negative);
        EXPECT_EQ(value.scale(), c.scale);
        EXPECT_TRUE(value.mantissa() == c.mantissa);
    }
    // Levels 1, 2 and 3 enter the equations as 4, 3.5 and 3; 35 at scale 1 is 3.5. Level n stands
    // at index n - 1.
    const struct {
        int scale;
        unsigned mantissa;
    } levels[] = {{0, 4}, {1, 35}, {0, 3}};
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(level_value(level).scale(), levels[level - 1].scale);
        EXPECT_TRUE(level_value(level).mantissa() == levels[level - 1].mantissa);
    }
}

TEST(CoefficientTables, ReaderRefusesBrokenTables) {
    // Builds a table with a row for every cut, of which only the first is chosen by the caller.
    // The other rows fit the four-column header below, so a case that keeps that header differs
    // from a readable table in its first row alone.
    const auto table = [](std::string_view header, std::string_view firstRow) {
        std::string text = std::string(header) + "\n" + std::string(firstRow) + "\n";
        for (std::size_t c = 1; c < kCutCount; ++c)
            text += "| " + std::string(cut_codes[c]) + " | 1 | | 2 |\n";
        return text;
    };
    const std::string_view header = "| cut | intercept | a | level_coef |";
    // Shows that the built text is readable when its first row is sound. The trailing zero of
    // -1.50 must survive, giving scale 2 and not 1.
    EXPECT_EQ(
        read_coefficient_table(table(header, "| b1s1 | -1.50 | +0.25 | 2 |")).equations[0].intercept.scale(),
        2);
    const struct {
        std::string_view header;
        std::string_view row;
    } broken[] = {
        {header, "| b2s1 | 1 | | 2 |"},                                 // out of cut-list order
        {header, "| b1s1 | 1 | 0.25 | 2 |"},                            // trait coefficient without its sign
        {header, "| b1s1 | 1 | +-0.25 | 2 |"},                          // two signs
        {header, "| b1s1 | 1 | +0 | 2 |"},                              // zero magnitude
        {header, "| b1s1 | 1 | | -2 |"},                                // signed level coefficient
        {header, "| b1s1 | x | | 2 |"},                                 // not a number
        {header, "| b1s1 | 1 | 2 |"},                                   // a cell short
        {header, "b1s1 | 1 | | 2"},                                     // no bars
        {"| cut | intercept | k | level_coef |", "| b1s1 | 1 | | 2 |"}, // unknown column
        {"| cut | intercept | a | a | level_coef |", "| b1s1 | 1 | | | 2 |"}, // a column twice
        {"| cut | a | level_coef |", "| b1s1 | | 2 |"},                       // no intercept
    };
    for (const auto& b : broken)
        EXPECT_THROW(read_coefficient_table(table(b.header, b.row)), std::logic_error) << b.row;
    // The header and the row are sound here, but the remaining cuts have no row, and a table must
    // cover the whole cut list.
    EXPECT_THROW(read_coefficient_table(std::string(header) + "\n| b1s1 | 1 | | 2 |\n"), std::logic_error);
}
