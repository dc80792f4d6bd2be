/*
 * Holds the fixed tables of cuts and primal groups and derives the names and numbers that address
 * a result. A cut's position in kCuts gives its line, and line and level give its column, so
 * reordering kCuts moves both together. The line ranges in kPrimalGroups are written by hand and
 * have to be kept in step with it.
 */
#include "cut_list.h"

#include <array>

namespace vok {
namespace {

constexpr std::array<Cut, 24> kCuts{{
    {"b1s1", "안심살"},     {"b2s1", "윗등심살"}, {"b2s2", "꽃등심살"}, {"b2s3", "아래등심살"},
    {"b2s4", "살치살"},     {"b3s1", "채끝살"},   {"b4s1", "목심살"},   {"b5s1", "꾸리살"},
    {"b5s2", "부채살"},     {"b5s3", "앞다리살"}, {"b5s4", "갈비덧살"}, {"b5s5", "부채덮개살"},
    {"b6s1", "우둔살"},     {"b6s2", "홍두깨살"}, {"b7s1", "보섭살"},   {"b7s2", "설깃살"},
    {"b7s3", "설깃머리살"}, {"b7s4", "도가니살"}, {"b7s5", "삼각살"},   {"b8s1", "업진살"},
    {"b8s2", "치마살"},     {"b8s3", "앞치마살"}, {"b9s1", "뒷사태살"}, {"b9s2", "뭉치사태살"},
}};

// group, primal name, cell object, first line, lines spanned
constexpr std::array<PrimalGroup, 9> kPrimalGroups{{
    {"b1", "안심", "b1s1_1_t", 1, 1},
    {"b2", "등심", "b2s1_1_t", 2, 4},
    {"b3", "채끝", "b4s1_1_t", 6, 1},
    {"b4", "목심", "b4s2_1_t", 7, 1},
    {"b5", "앞다리", "b5s2_1_t", 8, 5},
    {"b6", "우둔살", "b6s1_1_t", 13, 2},
    {"b7", "설도", "b7s1_1_t", 15, 5},
    {"b8", "양지", "b8s1_1_t", 20, 3},
    {"b9", "사태", "b9s1_1_t", 23, 2},
}};

} // namespace

std::span<const Cut> cut_list() {
    return kCuts;
}

std::span<const PrimalGroup> primal_groups() {
    return kPrimalGroups;
}

std::string result_column_name(std::string_view cut, int level) {
    return std::string(cut) + "_" + std::to_string(level);
}

int result_column_number(int line, int level) {
    return kTendernessLevels * (line - 1) + level;
}

std::string sub_primal_object_name(std::string_view cut) {
    return std::string(cut) + "_2_t";
}

const std::vector<dw::ColumnDef>& result_columns() {
    static const std::vector<dw::ColumnDef> columns = [] {
        std::vector<dw::ColumnDef> list;
        for (const Cut& cut : kCuts) {
            // Level has to be the inner loop, or the order would no longer match
            // result_column_number.
            for (int level = 1; level <= kTendernessLevels; ++level) {
                list.push_back({result_column_name(cut.code, level), 0});
            }
        }
        return list;
    }();
    return columns;
}

} // namespace vok
