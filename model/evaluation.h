#pragma once

#include "model/cut_equation.h"
#include "model/model_failure.h"
#include "model/trait_set.h"
#include "runtime/decimal.h"

namespace vok {

// The outcome of one evaluation: a value (null where a trait the equation uses is null), or a
// failure, in which case the value is meaningless.
struct evaluation {
    model_failure failure = model_failure::none;
    Decimal value;

    bool ok() const { return failure == model_failure::none; }
};

// The running sum of a cut equation for tenderness level 1, 2 or 3, before rounding:
// intercept, then each trait term in a .. j order (coefficient magnitude x trait, added or
// subtracted by its sign), then level_coef x level_value subtracted; exact, strictly left to
// right. A null trait makes its product null and the sum null from that term on.
evaluation level_sum(const cut_equation& equation, const trait_set& traits, int level);

// The aging days of a cut at a level: level_sum rounded to a whole number, halves away from
// zero; null for a null sum.
evaluation aging_days(const cut_equation& equation, const trait_set& traits, int level);

} // namespace vok
