#pragma once

namespace vok {

// Why a model run ended early: an exact operation whose result does not fit the Decimal
// (traits far out of range), a failed rounding, or a store that reported a run-time error.
enum class model_failure { none, arithmetic, rounding, store };

} // namespace vok
