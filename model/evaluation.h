#pragma once

#include "model/cut_equation.h"
#include "model/model_failure.h"
#include "model/tenderness_level.h"
#include "model/trait_set.h"
#include "runtime/decimal.h"

namespace vok {

// The running sum of a cut equation for tenderness level 1, 2 or 3, before rounding, into sum:
// intercept, then each trait term in a .. j order (coefficient magnitude x trait, added or
// subtracted by its sign), then level_coef x level_value subtracted; exact, strictly left to
// right. A null trait makes its product null and the sum null from that term on. On a failure
// sum is meaningless. Inline, so that a run keeps its sums in registers.
[[gnu::always_inline]] inline model_failure level_sum(const cut_equation& equation, const trait_set& traits,
                                                      int level, Decimal& sum) {
    Decimal& s = sum;
    s = equation.intercept;
    Decimal p;
    for (std::size_t t = 0; t < kTraitCount; ++t) {
        const std::optional<trait_term>& term = equation.trait_coef[t];
        if (!term)
            continue;
        // The product is formed whenever the trait is there, even once the sum is null.
        if (!decimal_multiply(p, term->magnitude, traits[t]))
            return model_failure::arithmetic;
        if (s.isNull() || p.isNull()) {
            s = Decimal::null();
            continue;
        }
        if (!(term->sign == term_sign::plus ? decimal_add(s, s, p) : decimal_subtract(s, s, p)))
            return model_failure::arithmetic;
    }
    Decimal q;
    if (!decimal_multiply(q, equation.level_coef, level_value(level)))
        return model_failure::arithmetic;
    if (!s.isNull() && !decimal_subtract(s, s, q))
        return model_failure::arithmetic;
    return model_failure::none;
}

// The aging days of a cut at a level into days: level_sum rounded to a whole number, halves
// away from zero; null for a null sum.
[[gnu::always_inline]] inline model_failure aging_days(const cut_equation& equation, const trait_set& traits,
                                                       int level, Decimal& days) {
    Decimal s;
    const model_failure failure = level_sum(equation, traits, level, s);
    if (failure != model_failure::none)
        return failure;
    if (!decimal_rounding(days, s, 0))
        return model_failure::rounding;
    return model_failure::none;
}

} // namespace vok
