// Checks that hold for every DataWindow object of the application.
#include "definition_lookup.h"
#include "report/dw_print.h"
#include "report/registration.h"
#include "runtime/dw/dw_registry.h"
#include "screens/dw_step_1.h"
#include "screens/dw_step_2.h"
#include "screens/registration.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vok {
namespace {

// The checks below reach only the definitions listed here, so a new DataWindow has to be added to
// be covered.
std::vector<const dw::Definition*> all_definitions() {
    return {&dw_step_1_definition(), &dw_step_2_definition(), &dw_print_definition()};
}

// A band outside the four yields 0, which makes the containment check fail for an object of
// positive height instead of passing unnoticed.
int band_height(const dw::Definition& definition, dw::BandKind band) {
    switch (band) {
    case dw::BandKind::Header:
        return definition.header.height;
    case dw::BandKind::Detail:
        return definition.detail.height;
    case dw::BandKind::Summary:
        return definition.summary.height;
    case dw::BandKind::Footer:
        return definition.footer.height;
    }
    return 0;
}

// The comparisons are strict, so boxes that merely touch do not overlap. In y, a box at 12 with
// height 148 ends at 160 and overlaps one starting at 156, but not one starting at 160.
bool overlap(const dw::ObjectDef& a, const dw::ObjectDef& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(Definitions, ObjectNamesAreUnique) {
    for (const dw::Definition* definition : all_definitions()) {
        std::set<std::string> names;
        for (const dw::ObjectDef& object : definition->objects) {
            // insert reports false for a name already present. Lookup by name returns the first
            // match, so a duplicate would hide the second object from the other tests.
            EXPECT_TRUE(names.insert(object.name).second) << definition->name << ": " << object.name;
        }
    }
}

TEST(Definitions, EveryObjectLiesWithinItsBand) {
    for (const dw::Definition* definition : all_definitions()) {
        for (const dw::ObjectDef& object : definition->objects) {
            EXPECT_EQ(object.band, dw::BandKind::Detail) << object.name;
            EXPECT_TRUE(object.visible) << object.name;
            EXPECT_GE(object.x, 0) << object.name;
            EXPECT_GE(object.y, 0) << object.name;
            EXPECT_GT(object.width, 0) << object.name;
            EXPECT_GT(object.height, 0) << object.name;
            // The lower edge may coincide with the end of the band. Only the height is bounded
            // here; there is no limit on the right edge.
            EXPECT_LE(object.y + object.height, band_height(*definition, object.band))
                << definition->name << ": " << object.name;
        }
    }
}

TEST(Definitions, ColumnObjectsShowTheColumnOfTheirName) {
    for (const dw::Definition* definition : all_definitions()) {
        for (const dw::ObjectDef& object : definition->objects) {
            if (object.kind != dw::ObjectKind::Column) {
                continue;
            }
            // Column numbers start at 1, and 0 would index before the vector. Both bounds are
            // therefore asserted before the lookup, which ends the whole test on the first bad
            // number.
            ASSERT_GE(object.column, 1) << object.name;
            ASSERT_LE(object.column, static_cast<int>(definition->columns.size())) << object.name;
            EXPECT_EQ(definition->columns[object.column - 1].name, object.name);
            EXPECT_EQ(object.format, "[general]") << object.name;
        }
    }
}

// The report's layout relies on this; the result table has a gap between all its cells. The entry
// form is left out: its labels f_t (y 12, 148 high) and g_t (y 156) share 4 units.
TEST(Definitions, NoTwoObjectsOverlapInTheTables) {
    for (const dw::Definition* definition : {&dw_step_2_definition(), &dw_print_definition()}) {
        const auto& objects = definition->objects;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // Starting after i compares each pair once and no object with itself: 6105 pairs for
            // the 111 objects of the result table.
            for (std::size_t j = i + 1; j < objects.size(); ++j) {
                EXPECT_FALSE(overlap(objects[i], objects[j]))
                    << definition->name << ": " << objects[i].name << " and " << objects[j].name;
            }
        }
    }
}

// Registration has to come before the lookups. The object count serves as a cheap sign that the
// name leads to the right definition.
TEST(Definitions, RegisteredByName) {
    screens::register_screens();
    report::register_report();
    for (const dw::Definition* definition : all_definitions()) {
        const dw::Definition* found = dw::find_definition(definition->name);
        ASSERT_NE(found, nullptr) << definition->name;
        EXPECT_EQ(found->objects.size(), definition->objects.size());
    }
}

} // namespace
} // namespace vok
