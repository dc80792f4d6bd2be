/*
 * The caption adds to the top border alone: 27, or 22 for Response.
 */
#include "non_client_margins.h"

namespace vok {

QMargins non_client_margins(WindowType type) {
    if (type == WindowType::Response)
        return {3, 19 + 3, 3, 3};
    return {4, 23 + 4, 4, 4};
}

} // namespace vok
