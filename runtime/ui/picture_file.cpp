#include "picture_file.h"

#include <QCache>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <sys/stat.h>

namespace vok {

namespace {

struct DecodedFile {
    qint64 modifiedNs = 0;
    qint64 size = 0;
    QPixmap pixmap;
};

// Costs are in KiB; the program's own pictures take about 15 MiB decoded, their stretches less.
constexpr qsizetype kCacheLimitKiB = qsizetype{48} * 1024;

QCache<QString, DecodedFile>& decoded_files() {
    static QCache<QString, DecodedFile> cache = [] {
        // Pixmaps go with the application object, not after it.
        qAddPostRoutine([] { decoded_files().clear(); });
        return QCache<QString, DecodedFile>(kCacheLimitKiB);
    }();
    return cache;
}

QCache<QString, QPixmap>& stretches() {
    static QCache<QString, QPixmap> cache = [] {
        qAddPostRoutine([] { stretches().clear(); });
        return QCache<QString, QPixmap>(kCacheLimitKiB);
    }();
    return cache;
}

std::size_t g_reads = 0;

qsizetype cost_kib(const QPixmap& pixmap) {
    const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * ((pixmap.depth() + 7) / 8);
    return qsizetype(bytes / 1024 + 1);
}

} // namespace

QPixmap read_picture_file(const QString& path) {
    ++g_reads;
    const QString key = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    // One stat for what the cache checks (QFileInfo takes the time in local time, a time zone
    // look-up on every call).
    struct stat status {};
    if (::stat(QFile::encodeName(key).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    const qint64 modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    const qint64 size = status.st_size;
    auto& cache = decoded_files();
    if (const DecodedFile* known = cache.object(key);
        known && known->modifiedNs == modifiedNs && known->size == size)
        return known->pixmap;
    QPixmap pixmap(key);
    if (pixmap.isNull()) {
        cache.remove(key);
        return {};
    }
    cache.insert(key, new DecodedFile{modifiedNs, size, pixmap}, cost_kib(pixmap));
    return pixmap;
}

std::size_t picture_file_reads() {
    return g_reads;
}

QPixmap stretched_picture(const QPixmap& image, QSize size) {
    if (image.isNull() || size.isEmpty())
        return {};
    // A pixmap's cache key is never reused within the process, so a changed file never finds
    // the stretch of its former image.
    const QString key = QString::number(image.cacheKey()) + u' ' + QString::number(size.width()) + u'x' +
                        QString::number(size.height());
    auto& cache = stretches();
    if (const QPixmap* known = cache.object(key))
        return *known;
    QPixmap out(size);
    out.fill(image.hasAlphaChannel() ? Qt::transparent : Qt::black);
    {
        QPainter painter(&out);
        painter.drawPixmap(QRect(QPoint(), size), image);
    }
    cache.insert(key, new QPixmap(out), cost_kib(out));
    return out;
}

} // namespace vok
