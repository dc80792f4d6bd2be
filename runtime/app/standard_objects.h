#pragma once

#include "runtime/app/message.h"
#include "runtime/db/transaction.h"

namespace vok {

// Standard objects that no script of the program uses; they exist because every application has them.
class DynamicDescriptionArea {};
class DynamicStagingArea {};
class Error {};

// The platform's five standard global objects. The application object's create event gives each
// a fresh value and its destroy event ends them (see Application).
extern Message message;
extern Transaction sqlca;
extern DynamicDescriptionArea sqlda;
extern DynamicStagingArea sqlsa;
extern Error error;

} // namespace vok
