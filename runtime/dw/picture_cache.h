#pragma once

#include <QImage>
#include <QString>

#include <unordered_map>

namespace vok::dw {

// Images of picture objects by their file name as the program wrote it (Windows separators,
// relative to the current directory). A file that is missing or unreadable gives a null image;
// each name is read once.
class PictureCache {
public:
    const QImage& image(const QString& fileName);

private:
    std::unordered_map<QString, QImage> m_images;
};

} // namespace vok::dw
