/*
 * Both borders of each axis summed, plus the caption: 8 by 31, or 6 by 25 for Response.
 */
#include "non_client_allowance.h"

namespace vok {

QSize non_client_allowance(WindowType type) {
    if (type == WindowType::Response)
        return {2 * 3, 19 + 2 * 3};
    return {2 * 4, 23 + 2 * 4};
}

} // namespace vok
