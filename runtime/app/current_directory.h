#pragma once

#include <QString>

namespace vok {

// The current directory of the process, as an absolute path.
QString get_current_directory();

} // namespace vok
