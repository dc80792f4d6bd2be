#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <cstddef>

namespace vok {

// The pixmaps of picture files, shared between the controls and the windows that show the same
// file. Each cache is bounded in memory; the least recently used go first.

// The decoded image of a file: decoded once and read again only when the file's modification
// time or size changes. A file that cannot be read gives a null pixmap.
QPixmap read_picture_file(const QString& path);
// How many times read_picture_file has been called in this process (for tests).
std::size_t picture_file_reads();

// `image` stretched to `size` by the same drawPixmap(QRect(QPoint(), size), image) as a paint
// straight from the image (no smooth transformation), so the same pixels; made once for each
// image and size. Null for an empty size.
QPixmap stretched_picture(const QPixmap& image, QSize size);

} // namespace vok
