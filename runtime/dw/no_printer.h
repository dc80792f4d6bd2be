#pragma once

namespace vok::dw {

// Tells the user that there is no printer to print on, as the platform's print does. Returns -1,
// print's result for a print that did not happen.
int report_no_printer();

} // namespace vok::dw
