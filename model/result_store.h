#pragma once

#include "runtime/decimal.h"

#include <string_view>

namespace vok {

// Where a model run puts its 72 figures: the step 2 screen binds it to setitem on its result
// table. setitem returns false for a run-time error, which ends the run; a value that the table
// merely refuses, or a store that the error handling lets the run skip, is the store's business
// and returns true. A null value leaves the cell empty.
class ResultStore {
public:
    virtual ~ResultStore() = default;
    virtual bool setitem(long row, std::string_view column, const Decimal& value) = 0;
};

} // namespace vok
