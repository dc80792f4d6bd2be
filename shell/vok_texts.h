#pragma once

#include "runtime/app/runtime_texts.h"

namespace vok {

// The program's Korean texts for the runtime's own boxes; the application object hands them in.
RuntimeTexts vok_runtime_texts();

} // namespace vok
