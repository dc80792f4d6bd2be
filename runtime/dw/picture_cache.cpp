/*
 * Loads an image on first request and keeps it under its name, null images included; returned
 * references survive later insertions.
 */
#include "picture_cache.h"

#include "runtime/core/local_path.h"

namespace vok::dw {

const QImage& PictureCache::image(const QString& fileName) {
    auto it = m_images.find(fileName);
    if (it == m_images.end()) {
        const QString path = local_path(fileName);
        it = m_images.emplace(fileName, path.isEmpty() ? QImage() : QImage(path)).first;
    }
    return it->second;
}

} // namespace vok::dw
