#include "model_run.h"

#include "model/evaluation.h"

#include <array>

namespace vok {

run_outcome run_model(const coefficient_set& set, const trait_set& traits, ResultStore& store) {
    const trait_set local = traits;
    for (std::size_t cut = 0; cut < kCutCount; ++cut) {
        std::array<Decimal, kLevelCount> figures;
        for (int level = 1; level <= int(kLevelCount); ++level) {
            const model_failure failure =
                aging_days(set.equations[cut], local, level, figures[std::size_t(level - 1)]);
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
