#pragma once

#include "model/tenderness_level.h"
#include "model/trait_set.h"
#include "runtime/decimal.h"

#include <array>
#include <optional>
#include <string_view>

namespace vok {

// The sign of a trait term: whether magnitude x trait is added to the running sum or subtracted.
enum class term_sign { plus, minus };

struct trait_term {
    term_sign sign = term_sign::plus;
    Decimal magnitude; // positive
};

// A term that an equation uses, as the evaluation walks it: the trait and the coefficient with
// the term's sign. Adding coef x trait is the same exact operation as adding or subtracting
// magnitude x trait by the sign (the same value, scale and failure), with no branch on the sign.
struct used_term {
    std::size_t trait = 0;
    Decimal coef;
};

// The linear equation of one cut in one sex class; its three tenderness levels share it.
struct cut_equation {
    std::string_view cut;                                          // the cut code, e.g. "b1s1"
    Decimal intercept;                                             // signed
    std::array<std::optional<trait_term>, kTraitCount> trait_coef; // a .. j; empty: trait not used
    Decimal level_coef; // positive; level_coef x level_value is subtracted last
    // The terms of trait_coef that are there, in a .. j order: the evaluation walks these
    // instead of testing each trait for a term, a branch that the processor often mispredicts.
    std::array<used_term, kTraitCount> terms{};
    std::size_t term_count = 0;
    // level_coef x the level_value of each level, formed once when the table is read: both
    // factors are constants, so the run need not multiply them again for every figure.
    std::array<Decimal, kLevelCount> level_terms{};
};

} // namespace vok
