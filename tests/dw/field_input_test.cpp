/*
 * Feeds typed texts to read_field_input and compares the status, the value and its scale with a
 * table. The cases cover rounding to the declared places, malformed texts, and values at the edge
 * of what the decimal mantissa can hold. Refused texts are checked by status alone.
 */
#include "runtime/dw/field_input.h"

#include <gtest/gtest.h>

using namespace vok;
using namespace vok::dw;
using Status = FieldInput::Status;

// Rounding goes half away from zero and looks at the whole text once: 2.449 at one place gives
// 2.4, where rounding digit by digit would reach 2.45 and then 2.5.
TEST(FieldInput, TextsAreRoundedToTheDeclaredPlacesAndFailOnlyWhenTheValueDoesNotFit) {
    const std::string e37 = "10000000000000000000000000000000000000";
    // The largest mantissa over ten: the largest value at one place.
    const std::string tenthOfMax = "34028236692093846346337460743176821145";
    // The scale has its own field because the printed value hides it: 9.96 at one place prints as
    // 10 but keeps scale 1. Places are an upper limit, so 1.5 at two places stays at scale 1.
    struct Case {
        std::string text;
        int places;
        Status status;
        std::string value;
        int scale;
    } cases[] = {
        {" 12.345 ", 2, Status::Accepted, "12.35", 2},
        {"-0.05", 1, Status::Accepted, "-0.1", 1},
        {"-0.04", 1, Status::Accepted, "0", 1},
        {"2.449", 1, Status::Accepted, "2.4", 1},
        {"7.5", 0, Status::Accepted, "8", 0},
        {"1.5", 2, Status::Accepted, "1.5", 1},
        {"3", 1, Status::Accepted, "3", 0},
        {"9.96", 1, Status::Accepted, "10", 1},
        {"", 1, Status::Accepted, "", 0},
        {".5", 0, Status::Accepted, "1", 0},
        {"-.5", 0, Status::Accepted, "-1", 0},
        {".4", 0, Status::Accepted, "0", 0},
        {"+.45", 1, Status::Accepted, "0.5", 1},
        {"-.04", 1, Status::Accepted, "0", 1},
        {"5.", 0, Status::Accepted, "5", 0},
        {"-99.95", 1, Status::Accepted, "-100", 1},
        {"999.995", 2, Status::Accepted, "1000", 2},
        {e37 + ".05", 1, Status::Accepted, e37 + ".1", 1},
        {e37 + ".04999", 1, Status::Accepted, e37, 1},
        {"-" + e37 + ".05", 1, Status::Accepted, "-" + e37 + ".1", 1},
        {"340282366920938463463374607431768211455.4", 0, Status::Accepted,
         "340282366920938463463374607431768211455", 0},
        {"340282366920938463463374607431768211455.5", 0, Status::TooLarge, "", 0},
        // Rounded up to a whole number that fits only without its place.
        {tenthOfMax + ".96", 1, Status::Accepted, "34028236692093846346337460743176821146", 0},
        {"-" + tenthOfMax + ".95", 1, Status::Accepted, "-34028236692093846346337460743176821146", 0},
        {tenthOfMax + ".54", 1, Status::Accepted, tenthOfMax + ".5", 1},
        {tenthOfMax + ".55", 1, Status::TooLarge, "", 0},
        {tenthOfMax + ".94", 1, Status::TooLarge, "", 0},
        {e37 + "00.05", 1, Status::TooLarge, "", 0},
        {"1.2.3", 1, Status::NotANumber, "", 0},
        {".", 0, Status::NotANumber, "", 0},
        {"-.", 1, Status::NotANumber, "", 0},
    };
    // At the upper edge, tenthOfMax with .54 rounds to .5 and fills the mantissa exactly, while
    // .55 rounds to .6, one step past it, and is too large. With .96 it becomes a whole number,
    // which fits once the scale drops to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + std::to_string(c.places));
        const FieldInput input = read_field_input(QString::fromStdString(c.text), c.places);
        EXPECT_EQ(input.status, c.status);
        if (c.status != Status::Accepted)
            continue;
        EXPECT_EQ(input.value.toString(), c.value);
        // Empty text is accepted as null, which has no scale to compare.
        if (!input.value.isNull()) {
            EXPECT_EQ(input.value.scale(), c.scale);
        }
    }
}
