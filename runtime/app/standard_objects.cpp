/*
 * Defines the global objects, which are constructed in the order written here.
 */
#include "standard_objects.h"

namespace vok {

Message message;
Transaction sqlca;
DynamicDescriptionArea sqlda;
DynamicStagingArea sqlsa;
Error error;

} // namespace vok
