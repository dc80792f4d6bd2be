#include "cut_list.h"

#include "model/result_column_names.h"

#include <array>

namespace vok {
namespace {

// One name per cut of cut_codes, in its order.
constexpr std::array<std::string_view, kCutCount> kSubPrimalNames = {
    "안심살",     // b1s1
    "윗등심살",   // b2s1
    "꽃등심살",   // b2s2
    "아래등심살", // b2s3
    "살치살",     // b2s4
    "채끝살",     // b3s1
    "목심살",     // b4s1
    "꾸리살",     // b5s1
    "부채살",     // b5s2
    "앞다리살",   // b5s3
    "갈비덧살",   // b5s4
    "부채덮개살", // b5s5
    "우둔살",     // b6s1
    "홍두깨살",   // b6s2
    "보섭살",     // b7s1
    "설깃살",     // b7s2
    "설깃머리살", // b7s3
    "도가니살",   // b7s4
    "삼각살",     // b7s5
    "업진살",     // b8s1
    "치마살",     // b8s2
    "앞치마살",   // b8s3
    "뒷사태살",   // b9s1
    "뭉치사태살", // b9s2
};

constexpr std::array<Cut, kCutCount> make_cuts() {
    std::array<Cut, kCutCount> cuts{};
    for (std::size_t i = 0; i < kCutCount; ++i) {
        cuts[i] = {cut_codes[i], kSubPrimalNames[i]};
    }
    return cuts;
}

constexpr std::array<Cut, kCutCount> kCuts = make_cuts();

// clang-format off
// group, primal name, cell object, first line, lines spanned
constexpr std::array<PrimalGroup, 9> kPrimalGroups{{
    {"b1", "안심",   "b1s1_1_t", 1,  1},
    {"b2", "등심",   "b2s1_1_t", 2,  4},
    {"b3", "채끝",   "b4s1_1_t", 6,  1},
    {"b4", "목심",   "b4s2_1_t", 7,  1},
    {"b5", "앞다리", "b5s2_1_t", 8,  5},
    {"b6", "우둔살", "b6s1_1_t", 13, 2},
    {"b7", "설도",   "b7s1_1_t", 15, 5},
    {"b8", "양지",   "b8s1_1_t", 20, 3},
    {"b9", "사태",   "b9s1_1_t", 23, 2},
}};
// clang-format on

} // namespace

std::span<const Cut> cut_list() {
    return kCuts;
}

std::span<const PrimalGroup> primal_groups() {
    return kPrimalGroups;
}

std::string sub_primal_object_name(std::string_view cut) {
    return std::string(cut) + "_2_t";
}

const std::vector<dw::ColumnDef>& result_columns() {
    static const std::vector<dw::ColumnDef> columns = [] {
        std::vector<dw::ColumnDef> list;
        list.reserve(std::size(result_column_names));
        for (std::string_view name : result_column_names) {
            list.push_back({std::string(name), 0});
        }
        return list;
    }();
    return columns;
}

} // namespace vok
