#pragma once

namespace vok {

// Loads Qt's own Korean texts (the buttons of message boxes and dialogs), since every text of the
// program is Korean. Does nothing when Qt's translations are not installed. Once per process.
void install_qt_translations();

} // namespace vok
