/*
 * Evaluates one cut equation at one level straight from its optional trait terms, returning value
 * and failure together. The sum runs left to right from the intercept, the level term comes off
 * last, and aging_days rounds that sum to a whole number, passing a failed sum on unrounded.
 */
#include "evaluation.h"

#include "model/tenderness_level.h"

namespace vok {

evaluation level_sum(const cut_equation& equation, const trait_set& traits, int level) {
    Decimal s = equation.intercept;
    for (std::size_t t = 0; t < kTraitCount; ++t) {
        const std::optional<trait_term>& term = equation.trait_coef[t];
        if (!term)
            continue;
        // The product is formed whenever the trait is there, even once the sum is null.
        Decimal p;
        if (!traits[t].isNull()) {
            const auto product = decimal_multiply(term->magnitude, traits[t]);
            if (!product)
                return {model_failure::arithmetic, {}};
            p = *product;
        }
        // Null is sticky: once one used trait is missing, later terms cannot bring the sum back.
        if (s.isNull() || p.isNull()) {
            s = Decimal::null();
            continue;
        }
        const auto sum = term->sign == term_sign::plus ? decimal_add(s, p) : decimal_subtract(s, p);
        if (!sum)
            return {model_failure::arithmetic, {}};
        s = *sum;
    }
    // Formed before the null check, so a bad level throws and an overflow is reported even for a
    // null sum.
    const auto q = decimal_multiply(equation.level_coef, level_value(level));
    if (!q)
        return {model_failure::arithmetic, {}};
    if (s.isNull())
        return {model_failure::none, s};
    const auto result = decimal_subtract(s, *q);
    if (!result)
        return {model_failure::arithmetic, {}};
    return {model_failure::none, *result};
}

evaluation aging_days(const cut_equation& equation, const trait_set& traits, int level) {
    const evaluation sum = level_sum(equation, traits, level);
    if (!sum.ok())
        return sum;
    const auto days = decimal_rounding(sum.value, 0);
    if (!days)
        return {model_failure::rounding, {}};
    return {model_failure::none, *days};
}

} // namespace vok
