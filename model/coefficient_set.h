#pragma once

#include "model/cut_codes.h"
#include "model/cut_equation.h"

#include <array>

namespace vok {

// The 24 cut equations of one sex class, in cut_codes order.
struct coefficient_set {
    std::array<cut_equation, kCutCount> equations;
};

// The sets of the three sex classes: steer ("1"), cow ("2") and bull ("3").
const coefficient_set& steer_coefficients();
const coefficient_set& cow_coefficients();
const coefficient_set& bull_coefficients();

} // namespace vok
