#pragma once

#include <QPixmap>
#include <QString>

namespace vok {

// The decoded image of a picture file, shared between the controls and the windows that show
// the same file: a file is decoded once and read again only when its modification time or size
// changes. The decoded images held are bounded in memory; the least recently used go first. A
// file that cannot be read gives a null pixmap.
QPixmap read_picture_file(const QString& path);

} // namespace vok
