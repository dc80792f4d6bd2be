#pragma once

#include "model/cut_equation.h"
#include "model/model_failure.h"
#include "model/tenderness_level.h"
#include "model/trait_set.h"
#include "runtime/decimal.h"

namespace vok {

// The part of a cut equation that its three tenderness levels share, into sum: intercept, then
// each trait term in a .. j order (coefficient magnitude x trait, added or subtracted by its
// sign); exact, strictly left to right. A null trait makes its product null and the sum null
// from that term on. On a failure sum is meaningless. Inline, so that a run keeps its sums in
// registers.
[[gnu::always_inline]] inline model_failure trait_sum(const cut_equation& equation, const trait_set& traits,
                                                      Decimal& sum) {
    Decimal& s = sum;
    s = equation.intercept;
    Decimal p;
    for (std::size_t n = 0; n < equation.term_count; ++n) {
        const used_term& term = equation.terms[n];
        // The product is formed whenever the trait is there, even once the sum is null.
        if (!decimal_multiply(p, term.coef, traits[term.trait]))
            return model_failure::arithmetic;
        // A null sum or product makes the sum null (decimal_add's own rule).
        if (!decimal_add(s, s, p))
            return model_failure::arithmetic;
    }
    return model_failure::none;
}

// The last term of a level: the equation's level term (level_coef x the level's level_value)
// subtracted from the shared sum, into sum.
[[gnu::always_inline]] inline model_failure subtract_level_term(const Decimal& shared, const Decimal& term,
                                                                Decimal& sum) {
    // A null shared sum stays null (decimal_subtract's own rule).
    if (!decimal_subtract(sum, shared, term))
        return model_failure::arithmetic;
    return model_failure::none;
}

// The aging days of a level from the shared sum and the equation's level term, into days: the
// level term subtracted, then rounded to a whole number, halves away from zero; null for a null
// sum.
[[gnu::always_inline]] inline model_failure level_days(const Decimal& shared, const Decimal& term,
                                                       Decimal& days) {
    Decimal s;
    const model_failure failure = subtract_level_term(shared, term, s);
    if (failure != model_failure::none)
        return failure;
    if (!decimal_rounding(days, s, 0))
        return model_failure::rounding;
    return model_failure::none;
}

// The level term of level 1, 2 or 3 of an equation; throws std::out_of_range for another level.
inline const Decimal& level_term(const cut_equation& equation, int level) {
    (void)level_value(level);
    return equation.level_terms[std::size_t(level - 1)];
}

// The running sum of a cut equation for tenderness level 1, 2 or 3, before rounding, into sum:
// trait_sum, then the level term. On a failure sum is meaningless.
inline model_failure level_sum(const cut_equation& equation, const trait_set& traits, int level,
                               Decimal& sum) {
    Decimal shared;
    const model_failure failure = trait_sum(equation, traits, shared);
    if (failure != model_failure::none)
        return failure;
    return subtract_level_term(shared, level_term(equation, level), sum);
}

// The aging days of a cut at a level into days: level_sum rounded to a whole number, halves
// away from zero; null for a null sum.
inline model_failure aging_days(const cut_equation& equation, const trait_set& traits, int level,
                                Decimal& days) {
    Decimal shared;
    const model_failure failure = trait_sum(equation, traits, shared);
    if (failure != model_failure::none)
        return failure;
    return level_days(shared, level_term(equation, level), days);
}

} // namespace vok
