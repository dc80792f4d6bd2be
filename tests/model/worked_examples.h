#pragma once

// The worked examples of the three coefficient sets: the trait sets as a user types them and
// the figures they give, shared by the model's tests and the screens' tests.
#include <array>
#include <cstddef>

namespace vok::test {

// Ten traits a .. j as typed; nullptr for a field left empty.
using TraitTexts = std::array<const char*, 10>;

// steer: b 10, c 90, d 400, i 2, the others empty
inline constexpr TraitTexts kSteerExampleTraits{nullptr, "10",    "90",    "400", nullptr,
                                                nullptr, nullptr, nullptr, "2",   nullptr};
inline constexpr TraitTexts kCowExampleTraits{"2", "11", "78", "345", "66.4", "4", "5", "3", "2", "6"};
inline constexpr TraitTexts kBullExampleTraits{"3", "6", "90", "430", "66", "2", "5", "3", "2", "3"};

// The steer example fills only the cuts that use none of the empty traits.
struct SteerRow {
    const char* cut;
    std::array<int, 3> example;
};
inline constexpr SteerRow kSteerTable[] = {{"b1s1", {-1, 4, 10}}, {"b9s2", {15, 19, 24}}};

struct CowRow {
    const char* cut;
    std::array<int, 3> zero;
    const char* unrounded;
    std::array<int, 3> example;
};
inline constexpr CowRow kCowTable[] = {
    {"b1s1", {18307, 18317, 18327}, "-13.939584", {-14, -4, 6}},
    {"b2s1", {35, 40, 45}, "1.91356", {2, 7, 12}},
    {"b2s2", {30, 35, 40}, "4.5022", {5, 9, 14}},
    {"b2s3", {19283, 19287, 19292}, "7.751982", {8, 12, 16}},
    {"b2s4", {12349, 12356, 12364}, "-9.140246", {-9, -2, 5}},
    {"b3s1", {49, 53, 57}, "10.80222", {11, 15, 19}},
    {"b4s1", {39, 44, 49}, "10.99549", {11, 16, 21}},
    {"b5s1", {30, 36, 42}, "14.36139", {14, 20, 26}},
    {"b5s2", {21673, 21679, 21685}, "0.866136", {1, 7, 13}},
    {"b5s3", {16, 22, 28}, "7.87207", {8, 14, 20}},
    {"b5s4", {-15, -8, -1}, "19.14169", {19, 26, 33}},
    {"b5s5", {29701, 29709, 29717}, "10.21075", {10, 18, 26}},
    {"b6s1", {42, 46, 50}, "13.23305", {13, 17, 21}},
    {"b6s2", {32, 38, 43}, "11.55823", {12, 17, 23}},
    {"b7s1", {38, 43, 48}, "11.04935", {11, 16, 21}},
    {"b7s2", {37, 42, 46}, "11.86154", {12, 17, 21}},
    {"b7s3", {10, 15, 20}, "9.92811", {10, 15, 20}},
    {"b7s4", {19, 24, 28}, "17.83646", {18, 23, 27}},
    {"b7s5", {28653, 28660, 28667}, "9.84687", {10, 17, 23}},
    {"b8s1", {25262, 25268, 25274}, "4.98303", {5, 11, 18}},
    {"b8s2", {19, 22, 25}, "9.36615", {9, 13, 16}},
    {"b8s3", {50, 56, 62}, "13.467786", {13, 19, 25}},
    {"b9s1", {29, 33, 37}, "15.3696", {15, 19, 23}},
    {"b9s2", {1, 6, 12}, "15.58455", {16, 21, 26}},
};

struct BullRow {
    const char* cut;
    std::array<int, 3> example;
    const char* unrounded;
    bool emptyWithoutJ;
    bool constant; // figures even with all ten traits empty
};
inline constexpr BullRow kBullTable[] = {
    {"b1s1", {12, 20, 28}, "12.19041", false, false}, {"b2s1", {14, 18, 21}, "14.16339", false, false},
    {"b2s2", {21, 24, 27}, "21.49915", true, false},  {"b2s3", {43, 46, 49}, "42.92489", false, false},
    {"b2s4", {1, 7, 13}, "0.81377", false, true},     {"b3s1", {22, 25, 27}, "22.4976", false, false},
    {"b4s1", {42, 46, 51}, "41.5651", false, false},  {"b5s1", {28, 33, 38}, "27.51926", true, false},
    {"b5s2", {9, 15, 21}, "9.25028", false, false},   {"b5s3", {19, 23, 27}, "18.56343", false, true},
    {"b5s4", {10, 17, 24}, "9.89743", true, false},   {"b5s5", {51, 57, 63}, "50.81288", true, false},
    {"b6s1", {25, 28, 31}, "24.70532", false, false}, {"b6s2", {23, 28, 33}, "23.303", false, false},
    {"b7s1", {23, 27, 30}, "23.06859", false, false}, {"b7s2", {23, 28, 33}, "23.43047", false, true},
    {"b7s3", {19, 22, 25}, "18.64315", false, true},  {"b7s4", {22, 25, 28}, "22.08945", true, false},
    {"b7s5", {18, 23, 28}, "17.52978", false, true},  {"b8s1", {18, 24, 29}, "18.04035", false, true},
    {"b8s2", {14, 18, 23}, "13.54147", true, false},  {"b8s3", {16, 22, 27}, "16.32808", false, false},
    {"b9s1", {20, 24, 29}, "19.78983", false, true},  {"b9s2", {21, 26, 32}, "20.85195", true, false},
};

} // namespace vok::test
