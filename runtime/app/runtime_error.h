#pragma once

#include <QString>

namespace vok {

// The default handling of a run-time error in a script: a stop box that says what failed and in
// which script of which object. The script ends at the failing statement (its caller returns at
// once); the program goes on.
void runtime_error(const QString& object, const QString& script, const QString& text);

} // namespace vok
