/*
 * Asks Qt for the process's working directory at each call.
 */
#include "current_directory.h"

#include <QDir>

namespace vok {

QString get_current_directory() {
    return QDir::currentPath();
}

} // namespace vok
