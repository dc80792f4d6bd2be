// The worked examples of the three coefficient sets, figure by figure.
#include "model_test_support.h"
#include "worked_examples.h"

#include <algorithm>
#include <array>
#include <string>

using namespace vok;
using namespace vok::test;

namespace {

// The sets are reached through functions of one signature so that the case tables can hold plain
// function pointers and fetch a set only when a test runs, not while the tables are being
// initialized.
const coefficient_set& steer() {
    return steer_coefficients();
}
const coefficient_set& cow() {
    return cow_coefficients();
}
const coefficient_set& bull() {
    return bull_coefficients();
}

const cut_equation& equation(const coefficient_set& set, std::string_view cut) {
    return set.equations[cut_index(cut)];
}

// The sum before rounding, as text, so that a comparison covers every digit. Trailing zeros do not
// appear: steer b1s1 with all traits zero gives 11.91637 + 11.30593 = 23.22230 at level 3, which
// the example states as 23.2223.
std::string sum_text(const coefficient_set& set, std::string_view cut, const trait_set& t, int level) {
    return sum_of(equation(set, cut), t, level).toString();
}

// Picks one cell from the flat list of a run, where the three levels of a cut stand side by side.
// Level counts from 1: b2s1 at level 1 is the second cut's first cell, index 3.
std::string figure(const std::vector<std::string>& figures, std::string_view cut, int level) {
    return figures[result_column_index(cut_index(cut), level)];
}

// The trait sets of the examples.
trait_set zero() {
    // Every trait is present with the value 0, so the trait terms vanish and a figure comes from
    // the intercept and the level term alone.
    return all_traits("0");
}
trait_set none() {
    // Every trait is missing, which is not the same as zero: a cut that uses any trait then has an
    // empty figure.
    return all_traits(nullptr);
}
// steer: b 10, c 90, d 400, i 2, the others empty; then with j 2
trait_set steer_bcdi() {
    return traits(kSteerExampleTraits);
}
trait_set steer_bcdij() {
    return with(steer_bcdi(), 'j', "2");
}
// steer b3s1: large opposite terms that sum to an exact half (double arithmetic lands below it)
trait_set steer_b3s1_half() {
    // The values stand in trait order, a to j, with nullptr for a missing trait: b 3, c 67, d 502,
    // e 66, g 6, h 4. The level 1 sum is exactly 25.5 and must become 26.
    return traits({nullptr, "3", "67", "502", "66", nullptr, "6", "4", nullptr, nullptr});
}
// steer b9s2: a sum between -0.5 and 0.5
trait_set steer_small() {
    // The level 1 sum is -0.19544, and its figure must read "0", without a minus sign.
    return with(none(), 'i', "-7");
}
trait_set cow_example() {
    return traits(kCowExampleTraits);
}
trait_set bull_example() {
    return traits(kBullExampleTraits);
}
trait_set bull_a1() {
    // Gives negative sums that are not halves, which go to the nearest whole number: -11.97079
    // becomes -12 and -4.14631 becomes -4.
    return with(bull_example(), 'a', "1");
}
// bull sums that lie exactly at a half: b5s4 _1 52.5, b8s2 _2 21.5, b5s5 _1 180.5
trait_set bull_half_52() {
    // 52.5 must become 53. Rounding halves to the even neighbour would give 52, so this case tells
    // the two rules apart, as 180.5 to 181 does below.
    return with(with(bull_example(), 'b', "11"), 'e', "77");
}
trait_set bull_half_21() {
    return with(with(bull_example(), 'd', "405"), 'j', "8");
}
trait_set bull_half_180() {
    return with(with(bull_example(), 'd', "400"), 'f', "6");
}

// One cut at the three levels: its figures and, where the example gives them, its sums
// before rounding (nullptr where not given).
struct LevelCase {
    // Both members are functions, called inside the test, so each case builds its own trait set.
    const coefficient_set& (*set)();
    trait_set (*traits)();
    const char* cut;
    std::array<const char*, 3> days;
    // An empty initializer leaves all three pointers null, and the test then checks only the
    // rounded figures of that case.
    std::array<const char*, 3> sums;
};

// clang-format off
const LevelCase kLevelCases[] = {
    {steer, steer_bcdi,      "b1s1", {"-1", "4", "10"},       {"-1.19387", "4.459095", "10.11206"}},
    {steer, steer_bcdi,      "b9s2", {"15", "19", "24"},      {}},
    {steer, steer_bcdij,     "b2s2", {"12", "14", "16"},      {}},
    {steer, zero,            "b1s1", {"12", "18", "23"},      {"11.91637", "17.569335", "23.2223"}},
    {steer, zero,            "b2s1", {"10", "14", "18"},      {}},
    {steer, zero,            "b2s2", {"18", "20", "22"},      {}},
    {steer, zero,            "b2s3", {"21", "23", "25"},      {}},
    {steer, steer_b3s1_half, "b3s1", {"26", "28", "31"},      {"25.5", "28.05685", "30.6137"}},
    {steer, steer_small,     "b9s2", {"0", "4", "8"},         {"-0.19544", "3.998995", "8.19343"}},
    {cow,   zero,            "b7s3", {"10", "15", "20"},      {"9.92811", "14.7261", "19.52409"}},
    {cow,   none,            "b7s3", {"10", "15", "20"},      {}},
    {bull,  zero,            "b1s1", {"44", "51", "59"},      {}},
    {bull,  zero,            "b5s4", {"-46", "-39", "-32"},   {}},
    {bull,  zero,            "b5s5", {"-176", "-170", "-163"}, {"-175.82646", "-169.58801", "-163.34956"}},
    {bull,  zero,            "b8s2", {"-35", "-30", "-26"},   {}},
    {bull,  zero,            "b8s3", {"-271", "-266", "-260"}, {}},
    {bull,  zero,            "b9s2", {"-11", "-5", "1"},      {}},
    {bull,  bull_a1,         "b1s1", {"-20", "-12", "-4"},    {"-19.79527", "-11.97079", "-4.14631"}},
    {bull,  bull_a1,         "b5s5", {"-16", "-10", "-4"},    {}},
    {bull,  bull_example,    "b2s4", {"1", "7", "13"},        {"0.81377", "6.685145", "12.55652"}},
    {bull,  bull_example,    "b8s1", {"18", "24", "29"},      {}},
    {bull,  bull_example,    "b7s3", {"19", "22", "25"},      {}},
    // exact halves go away from zero
    {bull,  bull_half_52,    "b5s4", {"53", "59", "66"},      {"52.5", nullptr, nullptr}},
    {bull,  bull_half_21,    "b8s2", {"17", "22", "26"},      {nullptr, "21.5", nullptr}},
    {bull,  bull_half_180,   "b5s5", {"181", "187", "193"},   {"180.5", nullptr, nullptr}},
};
// clang-format on

} // namespace

TEST(ModelFigures, WorkedExamplesOfSingleCuts) {
    for (const LevelCase& c : kLevelCases) {
        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the row number. It is needed in the trace because several rows share a cut.
        SCOPED_TRACE(std::string("case ") + std::to_string(&c - kLevelCases) + " " + c.cut);
        const trait_set t = c.traits();
        const std::vector<std::string> figures = run_figures(c.set(), t);
        for (int level = 1; level <= 3; ++level) {
            EXPECT_EQ(figure(figures, c.cut, level), c.days[std::size_t(level - 1)]) << "level " << level;
            if (const char* sum = c.sums[std::size_t(level - 1)]) {
                EXPECT_EQ(sum_text(c.set(), c.cut, t, level), sum) << "level " << level;
            }
        }
    }
}

TEST(ModelFigures, SteerWithFourTraitsFillsOnlyTheCutsThatUseNoOther) {
    const std::vector<std::string> figures = run_figures(steer(), steer_bcdi());
    for (std::size_t n = 0; n < kResultCount; ++n) {
        const std::string_view cut = cut_codes[n / kLevelCount];
        // Compares emptiness in both directions: b1s1 and b9s2 must have figures at all three
        // levels, and the cells of every other cut must be empty. Dividing n by the number of
        // levels turns a cell index into its cut.
        EXPECT_EQ(figures[n].empty(), cut != "b1s1" && cut != "b9s2") << result_column_names[n];
    }
}

TEST(ModelFigures, CowTables) {
    const auto& rows = kCowTable;
    // The loop below visits only the rows of the table, so a cut left out of it would go unnoticed
    // without this check.
    ASSERT_EQ(std::size(rows), kCutCount);
    const std::vector<std::string> zeroFigures = run_figures(cow(), zero());
    const std::vector<std::string> example = run_figures(cow(), cow_example());
    const std::vector<std::string> emptyFigures = run_figures(cow(), none());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cut);
        // The unrounded sum is given for level 1 only; the other levels are checked through their
        // rounded figures.
        EXPECT_EQ(sum_text(cow(), r.cut, cow_example(), 1), r.unrounded);
        for (int level = 1; level <= 3; ++level) {
            const std::size_t k = std::size_t(level - 1);
            EXPECT_EQ(figure(zeroFigures, r.cut, level), std::to_string(r.zero[k]))
                << "all zero, level " << level;
            EXPECT_EQ(figure(example, r.cut, level), std::to_string(r.example[k]))
                << "example, level " << level;
            // all ten null: only the cut without trait terms has figures
            EXPECT_EQ(figure(emptyFigures, r.cut, level),
                      std::string_view(r.cut) == "b7s3" ? std::to_string(r.example[k]) : "")
                << "all null, level " << level;
        }
    }
}

// Runs the example three times: complete, without j, and with nothing given. A missing trait may
// only empty a cell, never alter it, so the same example figures serve as the expected values of
// all three runs.
TEST(ModelFigures, BullTable) {
    const auto& rows = kBullTable;
    ASSERT_EQ(std::size(rows), kCutCount);
    const std::vector<std::string> example = run_figures(bull(), bull_example());
    const std::vector<std::string> withoutJ = run_figures(bull(), with(bull_example(), 'j', nullptr));
    const std::vector<std::string> emptyFigures = run_figures(bull(), none());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cut);
        EXPECT_EQ(sum_text(bull(), r.cut, bull_example(), 1), r.unrounded);
        for (int level = 1; level <= 3; ++level) {
            const std::string days = std::to_string(r.example[std::size_t(level - 1)]);
            EXPECT_EQ(figure(example, r.cut, level), days) << "level " << level;
            EXPECT_EQ(figure(withoutJ, r.cut, level), r.emptyWithoutJ ? "" : days)
                << "j empty, level " << level;
            // A cut marked constant keeps its example figures even with no traits at all, because
            // nothing in its equation depends on them.
            EXPECT_EQ(figure(emptyFigures, r.cut, level), r.constant ? days : "")
                << "all empty, level " << level;
        }
    }
}

// A missing trait empties all three cells of exactly the cuts that use it; the other cuts keep
// the figures they have with the trait given.
TEST(ModelFigures, MissingTraitEmptiesTheCutsThatUseIt) {
    // The cuts listed in emptied must be complete: a cut that loses its figures without being
    // listed fails the test just as a listed one that keeps them does.
    struct Case {
        const coefficient_set& (*set)();
        trait_set (*traits)();
        char trait;
        std::vector<std::string_view> emptied;
    };
    // Steer borrows the bull example because the full run must fill every cell, and steer's own
    // four-trait example leaves most of them empty. The last row has an empty list since no bull
    // equation uses i.
    const Case cases[] = {
        {steer, bull_example, 'i', {"b1s1", "b2s1", "b2s4", "b4s1", "b5s2", "b5s3", "b7s3", "b9s1", "b9s2"}},
        {cow, cow_example, 'h', {"b5s2", "b5s3", "b5s4", "b6s2", "b7s5", "b8s1", "b8s2", "b8s3"}},
        {cow, cow_example, 'g', {"b1s1", "b5s3", "b5s4", "b7s5", "b8s1", "b8s3", "b9s2"}},
        {bull, bull_example, 'g', {"b2s2", "b2s3", "b3s1", "b8s2"}},
        {bull, bull_example, 'j', {"b2s2", "b5s1", "b5s4", "b5s5", "b7s4", "b8s2", "b9s2"}},
        {bull, bull_example, 'i', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("trait ") + c.trait);
        const std::vector<std::string> full = run_figures(c.set(), c.traits());
        const std::vector<std::string> missing = run_figures(c.set(), with(c.traits(), c.trait, nullptr));
        for (std::size_t n = 0; n < kResultCount; ++n) {
            const std::string_view cut = cut_codes[n / kLevelCount];
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), cut) != c.emptied.end();
            // A cell that was already empty in the full run would match on both sides below and
            // prove nothing about the missing trait.
            ASSERT_FALSE(full[n].empty()) << result_column_names[n];
            EXPECT_EQ(missing[n], emptied ? "" : full[n]) << result_column_names[n];
        }
    }
    // the same for every trait of every set, wherever the trait stands in the equation
    for (const auto* set : {&steer_coefficients(), &cow_coefficients(), &bull_coefficients()}) {
        for (char letter : kTraitLetters) {
            // Here the expected result comes from the equations through uses, not from a written
            // list, which extends the check to all ten traits of each set.
            const std::vector<std::string> missing = run_figures(*set, with(bull_example(), letter, nullptr));
            for (std::size_t n = 0; n < kResultCount; ++n)
                EXPECT_EQ(missing[n].empty(), uses(set->equations[n / kLevelCount], letter))
                    << result_column_names[n] << " without " << letter;
        }
    }
}

// The level term subtracts level_coef times 4, 3.5 or 3, so level 2 exceeds level 1 by half the
// coefficient and level 3 exceeds it by the whole. For steer b1s1 with zero traits, 17.569335 -
// 11.91637 = 5.652965, half of 11.30593.
TEST(ModelFigures, LevelsDifferOnlyByTheLevelTerm) {
    const Decimal half = dec("0.5");
    for (const auto* set : {&steer_coefficients(), &cow_coefficients(), &bull_coefficients()}) {
        for (const cut_equation& e : set->equations) {
            SCOPED_TRACE(e.cut);
            const trait_set t = bull_example();
            const Decimal s1 = sum_of(e, t, 1);
            const Decimal s2 = sum_of(e, t, 2);
            const Decimal s3 = sum_of(e, t, 3);
            EXPECT_TRUE(*decimal_subtract(s2, s1) == *decimal_multiply(e.level_coef, half));
            EXPECT_TRUE(*decimal_subtract(s3, s1) == e.level_coef);
            // stoll throws on empty text, so the trait set used here has to give every trait that
            // the equations need.
            const long long d1 = std::stoll(days_of(e, t, 1).toString());
            const long long d2 = std::stoll(days_of(e, t, 2).toString());
            const long long d3 = std::stoll(days_of(e, t, 3).toString());
            // Rounding keeps the order of the sums but can bring two of them to the same whole
            // number, so equal days are allowed.
            EXPECT_LE(d1, d2);
            EXPECT_LE(d2, d3);
        }
    }
}

TEST(ModelFigures, UnusedTraitsNeverChangeAFigure) {
    for (const auto* set : {&steer_coefficients(), &cow_coefficients(), &bull_coefficients()}) {
        const std::vector<std::string> base = run_figures(*set, bull_example());
        EXPECT_EQ(run_figures(*set, bull_example()), base) << "a second run gives the same figures";
        for (char letter : kTraitLetters) {
            // The trait gets another value instead of being removed, so the cuts that use it still
            // have a sum to compute.
            const std::vector<std::string> changed =
                run_figures(*set, with(bull_example(), letter, "1234.5"));
            for (std::size_t n = 0; n < kResultCount; ++n) {
                // Cuts that do use the trait are passed over, not required to differ, because a
                // changed sum may still round to the same figure.
                if (!uses(set->equations[n / kLevelCount], letter)) {
                    EXPECT_EQ(changed[n], base[n])
                        << result_column_names[n] << " with " << letter << " changed";
                }
            }
        }
    }
}
