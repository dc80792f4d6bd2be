/*
 * Prints the bull example to a PDF and checks the paper as a reader sees it, with the tools
 * pdfinfo, pdfimages and pdftotext. The trait globals are filled first, the model run writes its
 * figures into the source table through a store, and the preview is then opened on that table and
 * printed. The extracted text is searched line by line, so the checks rest on the order of words
 * and lines, not on exact positions.
 */
#include "report_fixture.h"

#include "tests/model/worked_examples.h"

#include "model/coefficient_set.h"
#include "model/model_run.h"
#include "screens/result_table_store.h"
#include "screens/trait_globals.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace vok::test {
namespace {

// Gives back only standard output. A tool that cannot start gives an empty text, on which the
// callers' checks fail, so no error is raised here.
QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The report's rows: the primal name on the first row of its group, and the sub-primal name.
struct Row {
    const char* primal;
    const char* cut;
};
// Row r is paired by index with kBullTable[r], so both must keep the same order. An empty primal
// continues the group above, which is why the first row must have a name.
const Row kRows[] = {
    {"안심", "안심살"}, {"등심", "윗등심살"}, {"", "꽃등심살"},     {"", "아래등심살"}, {"", "살치살"},
    {"채끝", "채끝살"}, {"목심", "목심살"},   {"앞다리", "꾸리살"}, {"", "부채살"},     {"", "앞다리살"},
    {"", "갈비덧살"},   {"", "부채덮개살"},   {"우둔살", "우둔살"}, {"", "홍두깨살"},   {"설도", "보섭살"},
    {"", "설깃살"},     {"", "설깃머리살"},   {"", "도가니살"},     {"", "삼각살"},     {"양지", "업진살"},
    {"", "치마살"},     {"", "앞치마살"},     {"사태", "뒷사태살"}, {"", "뭉치사태살"},
};
static_assert(std::size(kRows) == std::size(kBullTable));

class ReportPrintoutTest : public ReportTest {};

TEST_F(ReportPrintoutTest, BullExampleOnOneA4PortraitPage) {
    t_source* source = openSource();
    // Globals and example texts are paired by index. The parse is dereferenced unchecked, which
    // works because the bull example leaves no trait empty; the steer example has nullptr fields.
    for (std::size_t i = 0; i < trait_globals().size(); ++i)
        *trait_globals()[i].value = *Decimal::parse(kBullExampleTraits[i]);
    gs_sex = "3";
    ResultTableStore store(*source->dw_1);
    ASSERT_TRUE(run_model(bull_coefficients(), traits_from_globals(), store).completed());

    // Read before and again after printing, so that a run across midnight passes with either day.
    const QDate before = QDate::currentDate();
    w_print* preview = openPreview(source->dw_1);
    ASSERT_NE(preview, nullptr);
    preview->p_1_clicked();
    const QString pdf = m_dir.filePath("report.pdf");
    const QString info = run("pdfinfo", {pdf});
    // The newline after the 1 keeps 10 or more pages from matching.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // A4 is 210 x 297 mm, about 595 x 842 points; the width coming first with no rotation makes it
    // portrait.
    EXPECT_TRUE(info.contains(
        QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)\\nPage rot:\\s+0\\n")))
        << info.toStdString();
    // the logo goes on paper with all its pixels, sharp at 300 dpi at its size on the page
    const QStringList images = run("pdfimages", {"-list", pdf}).split('\n').mid(2);
    // The two heading lines are already dropped. Fields 3 and 4 are width and height in pixels, 12
    // and 13 the horizontal and vertical resolution; the size test keeps the later reads of 12 and
    // 13 in range and passes over the blank last line.
    const auto logo = std::find_if(images.begin(), images.end(), [](const QString& line) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        return f.size() > 13 && f[3] == "419" && f[4] == "172";
    });
    ASSERT_NE(logo, images.end()) << images.join('\n').toStdString();
    const QStringList fields = logo->split(' ', Qt::SkipEmptyParts);
    EXPECT_GE(fields[12].toInt(), 295) << logo->toStdString();
    EXPECT_GE(fields[13].toInt(), 295) << logo->toStdString();

    // -layout keeps a table row on one text line with its columns in place, which the line and
    // column checks below need; the last "-" sends the text to standard output.
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    const QStringList lines = text.split('\n');
    SCOPED_TRACE(text.toStdString());

    // the line that holds all of `words`, in this order with blanks between; -1 when none does
    const auto lineOf = [&lines](const QStringList& words) {
        QStringList escaped;
        for (const QString& w : words)
            escaped << QRegularExpression::escape(w);
        // Other text may stand between two words, but a blank must follow each word. For the first
        // cut the pattern amounts to 안심살, 12, 20, 28 in that order on one line.
        const QRegularExpression pattern("(^|\\s)" + escaped.join("\\s+.*?") + "(\\s|$)");
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(pattern))
                return int(i);
        return -1;
    };
    EXPECT_GE(lineOf({"Tamsivo"}), 0);
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(lineOf({"출력일", ":", before.toString("yyyy-MM-dd")}) >= 0 ||
                lineOf({"출력일", ":", after.toString("yyyy-MM-dd")}) >= 0);
    EXPECT_GE(lineOf({"성별", "한우수소"}), 0);
    const char* const labels[][2] = {{"육질등급", "근내지방도"},
                                     {"등지방두께", "육색"},
                                     {"등심단면적", "지방색"},
                                     {"도체중량", "조직감"},
                                     {"육량지수", "성숙도"}};
    // Traits a to e stand on the left and f to j on the right, so row 0 must hold 육질등급 3 and 근내지방도
    // 2.
    for (int r = 0; r < 5; ++r)
        EXPECT_GE(lineOf({labels[r][0], kBullExampleTraits[std::size_t(r)], labels[r][1],
                          kBullExampleTraits[std::size_t(r) + 5]}),
                  0)
            << labels[r][0];
    EXPECT_GE(lineOf({"대분할", "소분할"}), 0);
    EXPECT_GE(lineOf({"숙성정도"}), 0);
    EXPECT_GE(lineOf({"보통", "연함", "매우연함"}), 0);

    // each cut on its own line with its figures, in order; each primal name left of its group
    std::vector<int> at;
    // Starts beyond the text and shrinks to the leftmost column at which a cut name is found.
    qsizetype cutColumn = 1000;
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        QStringList words{kRows[r].cut};
        for (int figure : kBullTable[r].example)
            words << QString::number(figure);
        at.push_back(lineOf(words));
        ASSERT_GE(at.back(), 0) << kRows[r].cut;
        EXPECT_TRUE(r == 0 || at[r] > at[r - 1]) << kRows[r].cut;
        cutColumn = std::min(cutColumn, lines[at.back()].indexOf(kRows[r].cut));
    }
    // Each round takes one group, rows first to end - 1: 등심 starts at row 1 and its empty primals
    // carry end to 5.
    for (std::size_t first = 0; first < std::size(kRows);) {
        std::size_t end = first + 1;
        while (end < std::size(kRows) && !*kRows[end].primal)
            ++end;
        bool beside = false;
        // The primal name may stand beside any line of its group. The column test is needed
        // because 등심 is also part of 윗등심살, which would match without it.
        for (int i = at[first]; i <= at[end - 1]; ++i) {
            const qsizetype column = lines[i].indexOf(kRows[first].primal);
            beside = beside || (column >= 0 && column < cutColumn);
        }
        EXPECT_TRUE(beside) << kRows[first].primal;
        first = end;
    }

    EXPECT_GE(lineOf({"※", "결과", "값은", "절대값이", "아니며,", "추정치임"}), 0);
    EXPECT_GE(
        lineOf({"마이너스(-)값이", "나올", "경우", "별다른", "숙성기간이", "필요없는", "것을", "의미하며,"}),
        0);
    EXPECT_GE(lineOf({"숙성정도에", "따라", "값의", "차이가", "별로", "없는", "것은", "숙성의", "효과가",
                      "없다는", "것을", "의미함"}),
              0);
    EXPECT_TRUE(preview->isOpen());
}

} // namespace
} // namespace vok::test
