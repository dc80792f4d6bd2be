/*
 * Swaps the separators in a copy, so the caller's text stays unchanged.
 */
#include "local_path.h"

namespace vok {

QString local_path(const QString& windowsPath) {
    QString path = windowsPath;
    path.replace(u'\\', u'/');
    return path;
}

} // namespace vok
