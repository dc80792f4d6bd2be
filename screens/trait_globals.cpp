/*
 * Pairs each trait column with a pointer to its global, so writing through the table changes the
 * global itself, while traits_from_globals copies the current values by the same index order.
 */
#include "trait_globals.h"

#include "shell/globals.h"

#include <array>

namespace vok {

std::span<const TraitGlobal> trait_globals() {
    static const std::array<TraitGlobal, kTraitCount> globals{{
        {"a", &gdec_a},
        {"b", &gdec_b},
        {"c", &gdec_c},
        {"d", &gdec_d},
        {"e", &gdec_e},
        {"f", &gdec_f},
        {"g", &gdec_g},
        {"h", &gdec_h},
        {"i", &gdec_i},
        {"j", &gdec_j},
    }};
    return globals;
}

trait_set traits_from_globals() {
    trait_set traits;
    for (std::size_t n = 0; n < kTraitCount; ++n)
        traits[n] = *trait_globals()[n].value;
    return traits;
}

} // namespace vok
