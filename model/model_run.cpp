#include "model_run.h"

#include "model/evaluation.h"

#include <array>

namespace vok {

run_outcome run_model(const coefficient_set& set, const trait_set& traits, ResultStore& store) {
    const trait_set local = traits;
    for (std::size_t cut = 0; cut < kCutCount; ++cut) {
        const cut_equation& equation = set.equations[cut];
        // The levels differ only in their last term, so the trait terms are summed once; a
        // failure there is the failure of level 1, the first to need them.
        Decimal shared;
        if (const model_failure failure = trait_sum(equation, local, shared); failure != model_failure::none)
            return {failure, result_column_index(cut, 1)};
        std::array<Decimal, kLevelCount> figures;
        for (int level = 1; level <= int(kLevelCount); ++level) {
            const std::size_t k = std::size_t(level - 1);
            const model_failure failure = level_days(shared, equation.level_terms[k], figures[k]);
            if (failure != model_failure::none)
                return {failure, result_column_index(cut, level)};
        }
        for (int level = 1; level <= int(kLevelCount); ++level) {
            const std::size_t column = result_column_index(cut, level);
            if (!store.setitem(1, result_column_names[column], figures[std::size_t(level - 1)]))
                return {model_failure::store, column};
        }
    }
    return {};
}

} // namespace vok
