/*
 * Holds the printed report's definition to its expected layout, texts and looks outside the result
 * table. Each test reads the definition afresh and picks objects by name through object_named,
 * which reports a missing name as a failure and hands back an empty object, so the comparisons
 * after it fail too. The counts and the outer extent catch objects added, lost or moved; the
 * remaining tests pin single objects. Positions are absolute, so moving one block usually means
 * changing several numbers here.
 */
#include "definition_lookup.h"
#include "report/dw_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace vok {
namespace {

using test::object_named;

// Characters, not bytes: the texts are UTF-8.
std::size_t characters(const std::string& text) {
    // Counts the bytes that start a character: in UTF-8 the following bytes have the bit pattern
    // 10xxxxxx. A Hangul syllable takes three bytes and counts once.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TEST(DwPrint, ObjectCountsByKind) {
    // Reading a kind that never occurred yields 0, so a missing kind shows as a wrong count. The
    // four counts add up to 139, which leaves no room for objects of another kind.
    std::map<dw::ObjectKind, int> counts;
    for (const dw::ObjectDef& object : dw_print_definition().objects) {
        ++counts[object.kind];
    }
    EXPECT_EQ(counts[dw::ObjectKind::Text], 65);
    EXPECT_EQ(counts[dw::ObjectKind::Column], 72);
    EXPECT_EQ(counts[dw::ObjectKind::Compute], 1);
    EXPECT_EQ(counts[dw::ObjectKind::Picture], 1);
    EXPECT_EQ(dw_print_definition().objects.size(), 139u);
}

TEST(DwPrint, ReportLevelSettings) {
    const dw::Definition& report = dw_print_definition();
    EXPECT_EQ(report.color, 33554431);
    EXPECT_EQ(report.detail.height, 3808);
    EXPECT_EQ(report.detail.color, 134217859);
    EXPECT_EQ(report.header.height, 0);
    // Only the sum is checked, so the 4 units may lie in either band.
    EXPECT_EQ(report.summary.height + report.footer.height, 4);
    EXPECT_EQ(report.print.marginLeft, 110);
    EXPECT_EQ(report.print.marginRight, 110);
    EXPECT_EQ(report.print.marginTop, 96);
    EXPECT_EQ(report.print.marginBottom, 96);
    EXPECT_EQ(report.print.orientation, 0);
    EXPECT_FALSE(report.print.preview);
    EXPECT_TRUE(report.print.printerName.empty());
    EXPECT_TRUE(report.print.documentName.empty());
    EXPECT_EQ(report.design.charWidth, 8);
    EXPECT_EQ(report.design.charHeight, 16);
    EXPECT_EQ(report.design.dpiX, 96);
    EXPECT_EQ(report.design.dpiY, 96);
}

TEST(DwPrint, ObjectsOccupyTheirStatedExtent) {
    // The minima start far above any coordinate and the maxima at 0, so the first object replaces
    // them.
    int left = 1 << 30, top = 1 << 30, right = 0, bottom = 0;
    for (const dw::ObjectDef& object : dw_print_definition().objects) {
        left = std::min(left, object.x);
        top = std::min(top, object.y);
        right = std::max(right, object.x + object.width);
        bottom = std::max(bottom, object.y + object.height);
        if (object.backgroundMode == 1) {
            EXPECT_EQ(object.backgroundColor, 536870912) << object.name;
        }
    }
    EXPECT_EQ(left, 14);
    EXPECT_EQ(top, 216);
    EXPECT_EQ(right, 3109);
    // The lowest object ends 8 units above the end of the 3808-unit detail band.
    EXPECT_EQ(bottom, 3800);
}

TEST(DwPrint, NotesKeepTheirBlanks) {
    const dw::Definition& report = dw_print_definition();
    const std::string& note1 = object_named(report, "t_18").text;
    const std::string& note2 = object_named(report, "t_19").text;
    const std::string& note3 = object_named(report, "t_30").text;
    // Lengths are in characters, while the find calls below work in bytes. For leading and
    // trailing blanks the two agree, since a blank is one byte.
    EXPECT_EQ(characters(note1), 22u);
    EXPECT_EQ(characters(note2), 125u);
    EXPECT_EQ(characters(note3), 47u);
    EXPECT_EQ(note1.rfind("※ 결과", 0), 0u);
    EXPECT_EQ(note2.find_first_not_of(' '), 4u);
    // Counts the blanks after the last visible character. Of the 125 characters, 4 lead and 82
    // trail, which leaves 39 of actual text ending in the comma. Trimming the text would change
    // these numbers.
    EXPECT_EQ(note2.size() - 1 - note2.find_last_not_of(' '), 82u);
    EXPECT_EQ(note2[note2.find_last_not_of(' ')], ',');
    EXPECT_EQ(note3.find_first_not_of(' '), 4u);
    EXPECT_NE(note3.back(), ' ');
    for (const char* name : {"t_18", "t_19", "t_30"}) {
        const dw::ObjectDef& note = object_named(report, name);
        EXPECT_EQ(note.font.face, "돋움체");
        EXPECT_EQ(note.font.pitch, 1);
        EXPECT_EQ(note.alignment, 0);
        EXPECT_EQ(note.border, 0);
        EXPECT_EQ(note.backgroundColor, 1073741824);
    }
}

TEST(DwPrint, HeadingLogoAndPrintDate) {
    const dw::Definition& report = dw_print_definition();
    const dw::ObjectDef& logo = object_named(report, "p_1");
    EXPECT_EQ(logo.kind, dw::ObjectKind::Picture);
    EXPECT_EQ(logo.text, ".\\bmp\\sub02\\nuv_logo.JPG");
    // The logo starts exactly where the heading ends, so the two have to be moved together.
    EXPECT_EQ(logo.y, object_named(report, "t_7").y + object_named(report, "t_7").height);

    const dw::ObjectDef& heading = object_named(report, "t_7");
    EXPECT_EQ(heading.text, "Tamsivo");
    EXPECT_EQ(heading.font.height, -18);
    EXPECT_EQ(heading.backgroundColor, 16777215);

    const dw::ObjectDef& date = object_named(report, "compute_1");
    EXPECT_EQ(date.kind, dw::ObjectKind::Compute);
    // The definition holds the expression itself, inner quotes included, not a computed date.
    EXPECT_EQ(date.text, "\"출력일 : \" + string(today(), 'yyyy-mm-dd')");
    EXPECT_EQ(date.format, "[GENERAL]");
    EXPECT_EQ(date.alignment, 1);
    // Right and lower edges are checked rather than position and size. The lower edge leaves 40
    // units to the first trait row at y 620.
    EXPECT_EQ(date.x + date.width, 3067);
    EXPECT_EQ(date.y + date.height, 580);
}

TEST(DwPrint, TraitBlock) {
    const dw::Definition& report = dw_print_definition();
    struct Cell {
        const char* name;
        const char* text;
        int x, y;
    };
    // An empty text marks a value cell, the others are labels. A label at x 14 is 530 wide and
    // ends at 544, 5 units before its value cell at 549; the right-hand pair at 1051 and 1586 has
    // the same gap.
    const Cell cells[] = {{"t_32", "성별", 14, 620},         {"t_33", "", 549, 620},
                          {"t_8", "육질등급", 14, 720},      {"t_20", "", 549, 720},
                          {"t_13", "근내지방도", 1051, 720}, {"t_25", "", 1586, 720},
                          {"t_12", "육량지수", 14, 1040},    {"t_17", "성숙도", 1051, 1040},
                          {"t_29", "", 1586, 1040}};
    for (const Cell& e : cells) {
        const dw::ObjectDef& cell = object_named(report, e.name);
        EXPECT_EQ(cell.text, e.text) << e.name;
        EXPECT_EQ(cell.x, e.x) << e.name;
        EXPECT_EQ(cell.y, e.y) << e.name;
        EXPECT_EQ(cell.height, 76) << e.name;
        // The expected text decides which looks apply, so a new row in the table above needs no
        // further flag.
        const bool label = *e.text != '\0';
        EXPECT_EQ(cell.width, label ? 530 : 443) << e.name;
        EXPECT_EQ(cell.backgroundColor, label ? 33022547 : 16777215) << e.name;
        EXPECT_EQ(cell.font.weight, label ? 700 : 400) << e.name;
        EXPECT_EQ(cell.font.face, "Tahoma");
        EXPECT_EQ(cell.font.charset, 0);
    }
    // the sex row has no right-hand pair
    for (const dw::ObjectDef& object : report.objects) {
        // The limit of 1000 lies between the end of the left pair, 549 + 443 = 992, and the start
        // of the right pair at 1051.
        EXPECT_FALSE(object.y == 620 && object.x > 1000) << object.name;
    }
}

} // namespace
} // namespace vok
