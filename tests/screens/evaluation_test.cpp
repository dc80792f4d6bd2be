// The evaluation through the real screens: traits typed into step 1, the sex class chosen by its
// button, next, the 72 cells of the result table, and previous back to step 1.
#include "screens_fixture.h"

#include "results/cut_list.h"
#include "runtime/ui/picture_file.h"
#include "shell/switch_sheet.h"

#include <functional>
#include <map>

using namespace vok;
using namespace vok::test;

namespace {

using Cells = std::map<std::string, std::string>; // column -> figure; a column not listed is empty

class EvaluationTest : public ScreensTest {
protected:
    // Compares every cell by its position in result_column_names. A column missing from `expected`
    // must be empty, so a figure stored where none belongs fails as well. The ASSERT comes first
    // because resultCells() goes through step2(); on failure it ends this helper, not the calling
    // test.
    void expectCells(const Cells& expected) const {
        ASSERT_NE(step2(), nullptr);
        const std::vector<std::string> cells = resultCells();
        for (std::size_t n = 0; n < kResultCount; ++n) {
            const auto found = expected.find(std::string(result_column_names[n]));
            EXPECT_EQ(cells[n], found == expected.end() ? std::string() : found->second)
                << result_column_names[n];
        }
    }
};

// The cells of the rows that `keep` accepts, from their three example figures.
template <class Rows, class Keep> Cells cells_of(const Rows& rows, Keep keep) {
    Cells cells;
    for (const auto& row : rows) {
        if (!keep(row))
            continue;
        // Level 1 is example[0]: the cut b2s1 gives the keys b2s1_1, b2s1_2 and b2s1_3, the form
        // in which the result columns are named.
        for (int level = 1; level <= 3; ++level)
            cells[std::string(row.cut) + "_" + std::to_string(level)] =
                std::to_string(row.example[std::size_t(level - 1)]);
    }
    return cells;
}
template <class Rows> Cells cells_of(const Rows& rows) {
    return cells_of(rows, [](const auto&) { return true; });
}

// Changes its own copy, so the shared example stays whole. 'j' - 'a' is 9, the tenth field;
// typeTraits types nothing for a null text, which leaves that field empty.
TraitTexts without(TraitTexts traits, char letter) {
    traits[std::size_t(letter - 'a')] = nullptr;
    return traits;
}

constexpr TraitTexts kNoTraits{};

struct SexButton {
    // A member pointer, because step 1 is opened anew between cases; it is applied to the current
    // step1() at each use.
    Picture* w_step_1::*button;
    const char* code;
    const char* selected; // the file name of its selected image; the plain one lacks the "_o"
};
const SexButton kButtons[] = {
    {&w_step_1::p_3, "1", "btn_m01_o.jpg"},
    {&w_step_1::p_4, "2", "btn_m02_o.jpg"},
    {&w_step_1::p_5, "3", "btn_m03_o.jpg"},
};

struct EvaluationCase {
    const char* name;
    std::size_t button; // index into kButtons
    TraitTexts traits;
    Cells expected;
};

// The full examples must give their whole tables. The other cases leave out traits, and their
// filters keep the rows that still give figures: with every field empty, that is no row for the
// steer, b7s3 for the cow and the rows marked constant for the bull.
std::vector<EvaluationCase> evaluation_cases() {
    return {
        {"steer example", 0, kSteerExampleTraits, cells_of(kSteerTable)},
        {"cow example", 1, kCowExampleTraits, cells_of(kCowTable)},
        {"bull example", 2, kBullExampleTraits, cells_of(kBullTable)},
        {"bull example without j", 2, without(kBullExampleTraits, 'j'),
         cells_of(kBullTable, [](const BullRow& r) { return !r.emptyWithoutJ; })},
        {"cow example without g", 1, without(kCowExampleTraits, 'g'),
         cells_of(kCowTable,
                  [](const CowRow& r) {
                      const std::string cut = r.cut;
                      return cut != "b1s1" && cut != "b5s3" && cut != "b5s4" && cut != "b7s5" &&
                             cut != "b8s1" && cut != "b8s3" && cut != "b9s2";
                  })},
        {"steer, every field empty", 0, kNoTraits, {}},
        {"cow, every field empty", 1, kNoTraits,
         cells_of(kCowTable, [](const CowRow& r) { return std::string(r.cut) == "b7s3"; })},
        {"bull, every field empty", 2, kNoTraits,
         cells_of(kBullTable, [](const BullRow& r) { return r.constant; })},
    };
}

} // namespace

TEST_F(EvaluationTest, WorkedExamplesComeOutOfTheScreensAndPreviousBringsThemBack) {
    for (const EvaluationCase& c : evaluation_cases()) {
        SCOPED_TRACE(c.name);
        const SexButton& button = kButtons[c.button];
        click(*(step1()->*button.button));
        typeTraits(c.traits);
        click(*step1()->p_8); // j is still being typed: next takes it
        ASSERT_NE(step2(), nullptr);
        expectCells(c.expected);

        click(*step2()->p_8);
        ASSERT_NE(step1(), nullptr);
        run_deferred_deletes();
        for (std::size_t n = 0; n < c.traits.size(); ++n) {
            // Field n is the column named 'a' + n, so n = 9 reads j. A trait that was not typed
            // must come back as null, whose text is empty.
            const QString column(QChar('a' + int(n)));
            EXPECT_EQ(step1()->dw_1->getitemdecimal(1, column).toString(), c.traits[n] ? c.traits[n] : "")
                << "field " << column.toStdString();
        }
        EXPECT_EQ(gs_sex, button.code);
        // The new step 1 must show the chosen button alone as selected: for code 1 that is
        // btn_m01_o.jpg, while the other two end in btn_m02.jpg and btn_m03.jpg.
        for (const SexButton& b : kButtons) {
            const QString picture = (step1()->*b.button)->picturename();
            EXPECT_TRUE(
                picture.endsWith(&b == &button ? QString(b.selected) : QString(b.selected).remove("_o")))
                << picture.toStdString();
            EXPECT_TRUE((step1()->*b.button)->hasImage());
        }
        // next again without changes: a new step 2 with the same figures
        click(*step1()->p_8);
        expectCells(c.expected);
        // a new step 1 with an empty form for the next case
        switch_sheet("w_login");
        switch_sheet("w_step_1");
    }
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(EvaluationTest, NextTakesTheValueStillBeingTypedAndEmptyFieldsAsNull) {
    // Values left from before: next must overwrite both, so neither 9 may survive the click.
    gdec_a = gdec_b = Decimal::fromInt(9);
    QLineEdit* editor = focusForm();
    // Leaves a empty and moves to b, whose text is still in the editor when next is clicked.
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClicks(editor, "12.34");
    click(*step1()->p_8);
    EXPECT_TRUE(gdec_a.isNull());
    EXPECT_EQ(gdec_b.toString(), "12.3") << "rounded to the field's one place";
    // Fields that were never entered are written as null too, not skipped.
    for (const TraitGlobal& trait : trait_globals()) {
        if (trait.column != "b") {
            EXPECT_TRUE(trait.value->isNull()) << trait.column.toStdString();
        }
    }
    EXPECT_NE(step2(), nullptr);
}

TEST_F(EvaluationTest, WithoutAModelTheTableShowsItsNamesAndEmptyCells) {
    // None of these is the code of a button. The padded and doubled forms of 1 show that the code
    // is compared whole, without trimming or matching a prefix.
    for (const char* sex : {"", "0", "4", " 1", "1 ", "11", "한우거세"}) {
        SCOPED_TRACE(sex);
        gs_sex = sex;
        gdec_a = Decimal::fromInt(2);
        // Opens step 2 directly, without a click on next, so gs_sex and gdec_a keep the values set
        // here.
        switch_sheet("w_step_2");
        ASSERT_NE(step2(), nullptr);
        dw::DataWindowControl& table = *step2()->dw_1;
        ASSERT_EQ(table.rowcount(), 1);
        for (Picture* p : {step2()->p_1, step2()->p_2, step2()->p_3, step2()->p_6, step2()->p_8, step2()->p_9,
                           step2()->p_10, step2()->p_11, step2()->p_12})
            EXPECT_TRUE(p->hasImage() && p->picturename().startsWith(gs_cur_dir))
                << p->picturename().toStdString();
        EXPECT_EQ(resultCells(), std::vector<std::string>(kResultCount));
        const std::pair<const char*, const char*> headers[] = {{"t_1", "대분할"},   {"t_2", "소분할"},
                                                               {"t_6", "숙성정도"}, {"t_3", "보통"},
                                                               {"t_4", "연함"},     {"t_5", "매우연함"}};
        for (const auto& [object, text] : headers)
            EXPECT_EQ(table.object(object).text(), text);
        // The names must be there although no model ran; they are checked against the cut lists
        // instead of texts repeated here.
        for (const PrimalGroup& g : primal_groups())
            EXPECT_EQ(table.object(QString::fromUtf8(g.cellObject)).text(), QString::fromUtf8(g.name));
        for (const Cut& cut : cut_list())
            EXPECT_EQ(table.object(QString::fromStdString(sub_primal_object_name(cut.code))).text(),
                      QString::fromUtf8(cut.subPrimalName));
        EXPECT_EQ(table.getcolumn(), 0) << "no cell takes input";
        // Leaves step 2, so that the next pass opens it again with its own code.
        switch_sheet("w_step_1");
    }
    EXPECT_TRUE(m_boxes.records().empty());
}

// Traits beyond the Decimal's range end the model at the failing figure with a run-time error:
// what was stored stays, nothing after it is computed.
TEST_F(EvaluationTest, AModelFailureIsARuntimeErrorAndKeepsTheCellsStoredBeforeIt) {
    TraitTexts huge = kBullExampleTraits;
    huge[7] = "100000000000000000000000000000000000"; // h: first used by b2s1
    click(*step1()->p_5);
    typeTraits(huge);
    click(*step1()->p_8);
    ASSERT_NE(step2(), nullptr);
    // An ASSERT, because the lines below index the first record.
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].title, "실행 오류");
    EXPECT_EQ(m_boxes.records()[0].icon, MessageIcon::StopSign);
    EXPECT_TRUE(m_boxes.records()[0].text.contains("b2s1_1"));
    EXPECT_TRUE(m_boxes.records()[0].text.contains("w_step_2.f_simul_3"));
    const std::vector<std::string> cells = resultCells();
    // The first three columns were stored before b2s1_1 failed; the remaining 69 of the 72 must be
    // empty, whether or not they use h.
    EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 3),
              (std::vector<std::string>{"12", "20", "28"}));
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 3, cells.end()),
              std::vector<std::string>(kResultCount - 3));
    click(*step2()->p_8);
    EXPECT_EQ(step1()->dw_1->getitemdecimal(1, "h").toString(), huge[7]) << "the trait comes back as typed";
}

// Each screen that opens reads the file of each of its pictures once: the design picture that
// the open event replaces is never read, and showing and painting read nothing more.
TEST_F(EvaluationTest, EachOpenReadsEachOfItsPicturesOnce) {
    // Collects the pictures at any depth below the window. One without a name has no file to read,
    // so counting it would upset the comparison.
    const auto pictures = [](const Window& screen) {
        QList<Picture*> named;
        for (QWidget* child : screen.widget()->findChildren<QWidget*>()) {
            if (auto* p = dynamic_cast<Picture*>(child); p && !p->picturename().isEmpty())
                named << p;
        }
        return named;
    };
    // Clicks `button`, which opens `screen`; its pictures, each read once and shown.
    const auto expectOpenReadsOnce = [&pictures](Picture& button, const auto& screen, const char* name) {
        SCOPED_TRACE(name);
        const std::size_t before = picture_file_reads();
        click(button);
        // `screen` is a function because the window it returns exists only after the click.
        ASSERT_NE(screen(), nullptr);
        // Lets the window show and paint before the count is taken, so that a read made there is
        // counted too.
        QCoreApplication::processEvents();
        const QList<Picture*> named = pictures(*screen());
        // Guards the comparison below, which an empty list and no reads would also satisfy.
        EXPECT_GE(named.size(), 9);
        EXPECT_EQ(picture_file_reads() - before, std::size_t(named.size()));
        for (Picture* p : named)
            EXPECT_TRUE(p->hasImage()) << p->picturename().toStdString();
    };
    expectOpenReadsOnce(
        *step1()->p_8, [this] { return step2(); }, "step 2");
    // Step 1 was already open when the test began, so its opening is measured here, on the way
    // back from step 2.
    expectOpenReadsOnce(
        *step2()->p_8, [this] { return step1(); }, "step 1");
}
