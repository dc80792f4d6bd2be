#pragma once

#include "model/coefficient_set.h"
#include "model/model_failure.h"
#include "model/result_column_names.h"
#include "model/result_store.h"
#include "model/trait_set.h"

#include <cstddef>
#include <string_view>

namespace vok {

// How a model run ended: completed, or at the column whose computation or store failed.
struct run_outcome {
    model_failure failure = model_failure::none;
    std::size_t column = kResultCount; // index into result_column_names; kResultCount when completed

    bool completed() const { return failure == model_failure::none; }
    std::string_view column_name() const { return column < kResultCount ? result_column_names[column] : ""; }
};

// One model function: copies the ten traits, then cut by cut in cut_codes order sums the trait
// terms once, computes the levels 1, 2, 3 from that sum and stores them into row 1 of the store
// as <cut>_1, _2, _3. A failure ends the run at once, at the column of the level that needed the
// failed operation (a failed trait term at level 1): what was stored stays, nothing after it is
// computed or stored. Allocates nothing.
run_outcome run_model(const coefficient_set& set, const trait_set& traits, ResultStore& store);

} // namespace vok
