#pragma once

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

// The linear equation of one cut in one sex class; its three tenderness levels share it.
struct cut_equation {
    std::string_view cut;                                          // the cut code, e.g. "b1s1"
    Decimal intercept;                                             // signed
    std::array<std::optional<trait_term>, kTraitCount> trait_coef; // a .. j; empty: trait not used
    Decimal level_coef; // positive; level_coef x level_value is subtracted last
};

} // namespace vok
