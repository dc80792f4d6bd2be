// Every picture that the screens and the report load is committed under bmp/ with the name, format
// and pixel size that bmp/manifest.txt (written by tools/make_images.py) gives for it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Entry {
    QString path;
    QSize size;
};

QString bmp_dir() {
    const char* source = std::getenv("VOK_SOURCE_DIR");
    return QDir(QString::fromUtf8(source ? source : ".")).filePath("bmp");
}

std::vector<Entry> read_manifest() {
    std::vector<Entry> entries;
    QFile file(QDir(bmp_dir()).filePath("manifest.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(parts.size(), 3) << line.toStdString();
        if (parts.size() == 3)
            entries.push_back({parts[0], QSize(parts[1].toInt(), parts[2].toInt())});
    }
    return entries;
}

// The format the file's content must have, by its extension (".JPG" is a JPEG too).
std::string format_for(const QString& path) {
    return path.endsWith(".gif", Qt::CaseInsensitive) ? "gif" : "jpeg";
}

std::string size_text(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

} // namespace

TEST(Images, EveryListedPictureDecodesAtItsSize) {
    const std::vector<Entry> entries = read_manifest();
    ASSERT_FALSE(entries.empty()) << "no bmp/manifest.txt under " << bmp_dir().toStdString();
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.path.toStdString());
        QImageReader reader(QDir(bmp_dir()).filePath(entry.path));
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format().toStdString(), format_for(entry.path));
        const QImage image = reader.read();
        if (image.isNull()) {
            ADD_FAILURE() << "cannot read: " << reader.errorString().toStdString();
            continue;
        }
        EXPECT_EQ(size_text(image.size()), size_text(entry.size));
    }
}

TEST(Images, NamesTheScreensUseAreExactAndNothingIsUnlisted) {
    QSet<QString> listed;
    for (const Entry& entry : read_manifest())
        listed.insert(entry.path);
    // Names the code spells literally: upper-case extension, Korean file names, the three folders.
    for (const char* name : {"sub02/nuv_logo.JPG", "main/btn_들어가기.jpg", "sub02/서브내용_1.gif",
                             "sub01/btn_m01_o.jpg", "sub02/sub_mbg3.jpg"})
        EXPECT_TRUE(listed.contains(QString::fromUtf8(name))) << name;

    const QDir root(bmp_dir());
    QDirIterator it(bmp_dir(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        if (relative != "manifest.txt") {
            EXPECT_TRUE(listed.contains(relative)) << "not in the manifest: " << relative.toStdString();
        }
    }
}

// A picture that goes on paper has more pixels than its control shows on screen: enough for 300
// dots per inch at its size on the page (layout units: 7/32 pixel across, 1/4 down, at 96 dpi).
TEST(Images, PaperPicturesHold300DotsPerInchAtTheirPrintedSize) {
    struct PaperPicture {
        const char* path;
        int widthUnits;
        int heightUnits;
    };
    for (const PaperPicture& picture : {PaperPicture{"sub02/nuv_logo.JPG", 613, 220}}) {
        SCOPED_TRACE(picture.path);
        const QImage image(QDir(bmp_dir()).filePath(QString::fromUtf8(picture.path)));
        ASSERT_FALSE(image.isNull());
        const double inchesAcross = picture.widthUnits * 7.0 / 32.0 / 96.0;
        const double inchesDown = picture.heightUnits / 4.0 / 96.0;
        EXPECT_GE(image.width() / inchesAcross, 299.0);
        EXPECT_GE(image.height() / inchesDown, 299.0);
        // and keeps the shape of its control
        EXPECT_NEAR(double(image.width()) / image.height(), inchesAcross / inchesDown, 0.02);
    }
}
