/*
 * Builds the layout of the printed report once and hands out that same object afterwards. build()
 * sets the page-wide values, then appends the heading and notes, the trait block and the result
 * table to one object list. Positions are absolute within the detail band, so the blocks must be
 * kept apart by hand: the last table line ends at 3580, the first note starts at 3608 and the last
 * note ends at 3800, inside the band's 3808. The object names matter outside this code, because
 * w_print uses them to set the logo, the sex and the trait values.
 */
#include "dw_print.h"

#include "results/cut_list.h"
#include "results/object_style.h"
#include "results/result_table.h"

#include <string_view>

namespace vok {
namespace {

constexpr long kColorReport = 33554431;
constexpr long kColorDetailBand = 134217859;

// primal, sub-primal, levels _1 .. _3 (the last one narrower); first header row at y 1296
const ResultTableGeometry kTableGeometry{{14, 731, 1449, 2011, 2574}, {713, 713, 558, 558, 535}, 1296, 1659};

// clang-format off
const ObjectStyle kHeadingStyle{{"맑은 고딕", -18, 700, 129, 1, 2}, kColorWindowText, kFilled, kColorWhite, kAlignCenter, kNoBorder};
const ObjectStyle kDateStyle{{"맑은 고딕", -10, 400, 129, 1, 2}, kColorWindowText, kFilled, kColorWindowBackground, kAlignRight, kNoBorder};
const ObjectStyle kNoteStyle{{"돋움체", -10, 400, 129, 1, 1}, kColorWindowText, kFilled, kColorWindowBackground, kAlignLeft, kNoBorder};
const ObjectStyle kPictureStyle{};
const ObjectStyle kTraitLabelStyle{{"Tahoma", -12, 700, 0, 2, 2}, kColorWindowText, kFilled, kColorLabel, kAlignCenter, kBoxBorder};
const ObjectStyle kTraitValueStyle{{"Tahoma", -12, 400, 0, 2, 2}, kColorWindowText, kFilled, kColorWhite, kAlignCenter, kBoxBorder};
// clang-format on

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// An entry of the fixed list. It refers to its style and views its name and format, so these must
// outlive it; the namespace constants and literals used here do. content is an owned copy.
struct Placed {
    dw::ObjectKind kind;
    std::string_view name;
    Box box;
    const ObjectStyle& style;
    std::string content;
    // May be left out of an entry; empty then means that no format is set.
    std::string_view format = {};
};

// The notes' blanks belong to their texts: the second and third are set in under the first.
const std::string kNote1 = "※ 결과 값은 절대값이 아니며, 추정치임";
const std::string kNote2 =
    blanks(4) + "마이너스(-)값이 나올 경우 별다른 숙성기간이 필요없는 것을 의미하며," + blanks(82);
const std::string kNote3 =
    blanks(4) + "숙성정도에 따라 값의 차이가 별로 없는 것은 숙성의 효과가 없다는 것을 의미함";

// The heading area and the notes.
std::vector<Placed> heading_and_notes() {
    using enum dw::ObjectKind;
    // clang-format off
    return {
        {Picture, "p_1",       {18, 344, 613, 220},    kPictureStyle, ".\\bmp\\sub02\\nuv_logo.JPG"},
        {Text,    "t_7",       {1074, 216, 1024, 128}, kHeadingStyle, "Tamsivo"},
        {Compute, "compute_1", {2249, 512, 818, 68},   kDateStyle,    "\"출력일 : \" + string(today(), 'yyyy-mm-dd')", "[GENERAL]"},
        {Text,    "t_18",      {59, 3608, 2853, 60},   kNoteStyle,    kNote1},
        {Text,    "t_19",      {27, 3672, 2885, 60},   kNoteStyle,    kNote2},
        {Text,    "t_30",      {23, 3740, 2889, 60},   kNoteStyle,    kNote3},
    };
    // clang-format on
}

// One row of the trait block: a label and its value cell on the left and, for the traits, on the
// right; the value cells are empty until the preview fills them.
struct TraitRow {
    // Top edge of both pairs, in the coordinates of the detail band.
    int y;
    // The label and value fields hold object names; the text fields hold what the label shows.
    std::string_view leftLabel;
    std::string_view leftText;
    std::string_view leftValue;
    // Empty when the row has no right pair, as in the row for the sex; build() then skips that
    // side.
    std::string_view rightLabel;
    std::string_view rightText;
    std::string_view rightValue;
};

// clang-format off
constexpr TraitRow kTraitRows[] = {
    {620, "t_32", "성별", "t_33", "", "", ""},
    {720, "t_8", "육질등급", "t_20", "t_13", "근내지방도", "t_25"},
    {800, "t_9", "등지방두께", "t_21", "t_14", "육색", "t_26"},
    {880, "t_10", "등심단면적", "t_22", "t_15", "지방색", "t_27"},
    {960, "t_11", "도체중량", "t_23", "t_16", "조직감", "t_28"},
    {1040, "t_12", "육량지수", "t_24", "t_17", "성숙도", "t_29"},
};
// clang-format on

constexpr int kTraitLabelWidth = 530;
constexpr int kTraitValueWidth = 443;
// The trait rows from 720 on are 80 apart, so a height of 76 leaves a gap of 4 between them.
constexpr int kTraitHeight = 76;
constexpr int kLeftLabelX = 14;
// The label ends at 14 + 530 = 544, which leaves 5 before the value cell. The right pair keeps the
// same gap: 1051 + 530 = 1581 against 1586.
constexpr int kLeftValueX = 549;
constexpr int kRightLabelX = 1051;
constexpr int kRightValueX = 1586;

void add_trait_pair(std::vector<dw::ObjectDef>& objects, int y, int labelX, std::string_view label,
                    std::string_view text, int valueX, std::string_view value) {
    objects.push_back(styled_object(dw::ObjectKind::Text, std::string(label),
                                    {labelX, y, kTraitLabelWidth, kTraitHeight}, kTraitLabelStyle,
                                    std::string(text)));
    // No text is passed, so the cell starts empty; setSexAndTraits later finds it by this name.
    objects.push_back(styled_object(dw::ObjectKind::Text, std::string(value),
                                    {valueX, y, kTraitValueWidth, kTraitHeight}, kTraitValueStyle));
}

dw::Definition build() {
    dw::Definition definition;
    definition.name = "dw_print";
    // The value cells refer to these columns by position, so this must stay the same list, in the
    // same order, as the one result_table_objects numbers its cells by.
    definition.columns = result_columns();
    definition.color = kColorReport;
    definition.header = {0, kColorTransparent};
    definition.detail = {3808, kColorDetailBand};
    definition.summary = {0, kColorTransparent};
    definition.footer = {4, kColorTransparent};
    // The preview asks for other margins once it has loaded this layout: of_changereportdw sets
    // 250 left and right and 150 top and bottom.
    definition.print = {.marginLeft = 110,
                        .marginRight = 110,
                        .marginTop = 96,
                        .marginBottom = 96,
                        .orientation = 0,
                        .preview = false,
                        .printerName = "",
                        .documentName = ""};
    definition.design = {.charWidth = 8, .charHeight = 16, .dpiX = 96, .dpiY = 96};

    auto& objects = definition.objects;
    const std::vector<Placed> fixed = heading_and_notes();
    for (const Placed& placed : fixed) {
        objects.push_back(
            styled_object(placed.kind, std::string(placed.name), placed.box, placed.style, placed.content));
        // styled_object takes no format, so it is set on the object just appended. Only compute_1
        // brings one that is not empty.
        objects.back().format = placed.format;
    }
    for (const TraitRow& row : kTraitRows) {
        add_trait_pair(objects, row.y, kLeftLabelX, row.leftLabel, row.leftText, kLeftValueX, row.leftValue);
        if (!row.rightLabel.empty()) {
            add_trait_pair(objects, row.y, kRightLabelX, row.rightLabel, row.rightText, kRightValueX,
                           row.rightValue);
        }
    }
    // The loop owns the returned temporary vector, so its cells can be moved from.
    for (dw::ObjectDef& cell : result_table_objects(kTableGeometry)) {
        objects.push_back(std::move(cell));
    }
    return definition;
}

} // namespace

const dw::Definition& dw_print_definition() {
    // Built on the first call, and the reference stays valid afterwards. The notes are strings
    // initialised at start-up, so another file's static initialiser must not be the first caller.
    static const dw::Definition definition = build();
    return definition;
}

} // namespace vok
