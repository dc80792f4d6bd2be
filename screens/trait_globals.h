#pragma once

#include "model/trait_set.h"
#include "runtime/decimal.h"

#include <QString>

#include <span>

namespace vok {

// The globals gdec_a .. gdec_j, each with the entry form's column of the same letter, in trait
// order: the trait set handed from step 1 to the model and back.
struct TraitGlobal {
    QString column;
    Decimal* value;
};
std::span<const TraitGlobal> trait_globals();

// A copy of gdec_a .. gdec_j.
trait_set traits_from_globals();

} // namespace vok
