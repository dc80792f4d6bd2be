#include "picture_cache.h"

namespace vok::dw {

const QImage& PictureCache::image(const QString& fileName) {
    auto it = m_images.find(fileName);
    if (it == m_images.end()) {
        QString path = fileName;
        path.replace(u'\\', u'/');
        it = m_images.emplace(fileName, path.isEmpty() ? QImage() : QImage(path)).first;
    }
    return it->second;
}

} // namespace vok::dw
