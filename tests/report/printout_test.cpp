#include "report_fixture.h"

#include "model/coefficient_set.h"
#include "model/model_run.h"
#include "model/result_store.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace vok::test {
namespace {

// Binds a model run to the result table, as the step 2 screen does.
class TableStore : public ResultStore {
public:
    explicit TableStore(dw::DataWindowControl& dw) : m_dw(dw) {}
    bool setitem(long row, std::string_view column, const Decimal& value) override {
        m_dw.setitem(int(row), QString::fromUtf8(column.data(), qsizetype(column.size())), value);
        return true;
    }

private:
    dw::DataWindowControl& m_dw;
};

QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The bull worked example: its traits and, row by row, the primal name (on a group's first row),
// the sub-primal name and the three figures.
const char* const kTraits[] = {"3", "6", "90", "430", "66", "2", "5", "3", "2", "3"};
struct Row {
    const char* primal;
    const char* cut;
    const char* figures;
};
const Row kRows[] = {
    {"안심", "안심살", "12 20 28"},   {"등심", "윗등심살", "14 18 21"}, {"", "꽃등심살", "21 24 27"},
    {"", "아래등심살", "43 46 49"},   {"", "살치살", "1 7 13"},         {"채끝", "채끝살", "22 25 27"},
    {"목심", "목심살", "42 46 51"},   {"앞다리", "꾸리살", "28 33 38"}, {"", "부채살", "9 15 21"},
    {"", "앞다리살", "19 23 27"},     {"", "갈비덧살", "10 17 24"},     {"", "부채덮개살", "51 57 63"},
    {"우둔살", "우둔살", "25 28 31"}, {"", "홍두깨살", "23 28 33"},     {"설도", "보섭살", "23 27 30"},
    {"", "설깃살", "23 28 33"},       {"", "설깃머리살", "19 22 25"},   {"", "도가니살", "22 25 28"},
    {"", "삼각살", "18 23 28"},       {"양지", "업진살", "18 24 29"},   {"", "치마살", "14 18 23"},
    {"", "앞치마살", "16 22 27"},     {"사태", "뒷사태살", "20 24 29"}, {"", "뭉치사태살", "21 26 32"},
};

class ReportPrintoutTest : public ReportTest {};

TEST_F(ReportPrintoutTest, BullExampleOnOneA4PortraitPage) {
    t_source* source = openSource();
    Decimal* traits[] = {&gdec_a, &gdec_b, &gdec_c, &gdec_d, &gdec_e,
                         &gdec_f, &gdec_g, &gdec_h, &gdec_i, &gdec_j};
    trait_set set;
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = *traits[i] = *Decimal::parse(kTraits[i]);
    gs_sex = "3";
    TableStore store(source->dw_1);
    ASSERT_TRUE(run_model(bull_coefficients(), set, store).completed());

    const QDate before = QDate::currentDate();
    w_print* preview = openPreview(&source->dw_1);
    ASSERT_NE(preview, nullptr);
    preview->p_1_clicked();
    const QString pdf = m_dir.filePath("report.pdf");
    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(
        QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)\\nPage rot:\\s+0\\n")))
        << info.toStdString();
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    const QStringList lines = text.split('\n');
    SCOPED_TRACE(text.toStdString());

    // the line that holds all of `words`, in this order with blanks between; -1 when none does
    const auto lineOf = [&lines](const QStringList& words) {
        QStringList escaped;
        for (const QString& w : words)
            escaped << QRegularExpression::escape(w);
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
    for (int r = 0; r < 5; ++r)
        EXPECT_GE(lineOf({labels[r][0], kTraits[r], labels[r][1], kTraits[r + 5]}), 0) << labels[r][0];
    EXPECT_GE(lineOf({"대분할", "소분할"}), 0);
    EXPECT_GE(lineOf({"숙성정도"}), 0);
    EXPECT_GE(lineOf({"보통", "연함", "매우연함"}), 0);

    // each cut on its own line with its figures, in order; each primal name left of its group
    std::vector<int> at;
    qsizetype cutColumn = 1000;
    for (const Row& row : kRows) {
        at.push_back(lineOf(QStringList{row.cut} + QString(row.figures).split(' ')));
        ASSERT_GE(at.back(), 0) << row.cut;
        EXPECT_TRUE(at.size() == 1 || at.back() > at[at.size() - 2]) << row.cut;
        cutColumn = std::min(cutColumn, lines[at.back()].indexOf(row.cut));
    }
    for (std::size_t first = 0; first < std::size(kRows);) {
        std::size_t end = first + 1;
        while (end < std::size(kRows) && !*kRows[end].primal)
            ++end;
        bool beside = false;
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
