#include "runtime/ui/picture.h"
#include "runtime/ui/picture_file.h"

#include "tests/support/qt_application.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vok;

namespace {

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ensure_qapplication();
        ASSERT_TRUE(m_dir.isValid());
    }

    // A lossless file of w x h pixels, each pixel its own colour so that any shift in a stretch
    // shows; modified at `modified` so that a rewrite within the clock's resolution still counts.
    QString save(const QString& name, int w, int h, int hue, const QDateTime& modified) {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixelColor(x, y, QColor::fromHsv((hue + 40 * x) % 360, 255, 100 + 30 * y));
        QString path = m_dir.path() + "/" + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        return path;
    }

    // What the control showed before its stretch was kept: the file drawn by drawPixmap(rect, pixmap).
    static QImage drawn_stretched(const QString& path, QSize size) {
        QImage out(size, QImage::Format_RGB32);
        QPainter painter(&out);
        painter.drawPixmap(QRect(QPoint(), size), QPixmap(path));
        return out;
    }

    static QImage shown(Picture& picture) {
        return picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir m_dir;
    const QDateTime m_monday = QDateTime::fromString("2026-12-21T09:00:00Z", Qt::ISODate);
};

TEST_F(PictureTest, AFileIsDecodedOnceAndReadAgainWhenItChanges) {
    const QString path = save("a.png", 7, 5, 0, m_monday);
    const QPixmap first = read_picture_file(path);
    Picture before;
    before.resize(23, 17);
    before.setpicturename(path);
    EXPECT_EQ(shown(before), drawn_stretched(path, QSize(23, 17)));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(read_picture_file(m_dir.path() + "/./a.png").cacheKey(), first.cacheKey()) << "shared";

    // The same name and size, other pixels, a later time: the new pixels are read.
    save("a.png", 7, 5, 180, m_monday.addSecs(1));
    const QPixmap second = read_picture_file(path);
    EXPECT_NE(second.cacheKey(), first.cacheKey());
    EXPECT_EQ(second.toImage(), QImage(path).convertToFormat(second.toImage().format()));

    // A picture opened after the change shows it too, at its own size and stretched.
    Picture picture;
    picture.resize(7, 5);
    picture.setpicturename(path);
    EXPECT_EQ(shown(picture), QImage(path).convertToFormat(QImage::Format_RGB32));
    picture.resize(23, 17);
    EXPECT_EQ(shown(picture), drawn_stretched(path, QSize(23, 17)));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(read_picture_file(path).isNull()) << "a file gone shows nothing";
    picture.setpicturename(path);
    EXPECT_FALSE(picture.hasImage());
    QFile(path).open(QIODevice::WriteOnly); // unreadable: empty
    EXPECT_TRUE(read_picture_file(path).isNull());
}

TEST_F(PictureTest, AStretchIsDrawnAsBeforeAndFollowsResizeAndName) {
    const QString a = save("a.png", 7, 5, 0, m_monday);
    const QString b = save("b.png", 7, 5, 120, m_monday);
    Picture picture;
    picture.setoriginalsize(false);
    picture.setpicturename(a);
    for (const QSize size :
         {QSize(23, 17), QSize(23, 17), QSize(5, 31), QSize(3, 2), QSize(7, 5), QSize(40, 9)}) {
        picture.resize(size);
        EXPECT_EQ(shown(picture), drawn_stretched(a, size)) << size.width() << "x" << size.height();
    }
    picture.setpicturename(b);
    EXPECT_EQ(shown(picture), drawn_stretched(b, QSize(40, 9))) << "a changed name shows the new picture";
    picture.setpicturename(m_dir.path() + "/missing.png");
    EXPECT_FALSE(picture.hasImage());
    EXPECT_NE(shown(picture), drawn_stretched(b, QSize(40, 9))) << "a file that cannot be read shows nothing";
}

// What shows through a picture: where its image covers the control, the image, even where a
// control in front cuts into it; where it does not (an image of its own size smaller than the
// control, transparent pixels), the parent behind it.
TEST_F(PictureTest, WhatLiesBehindShowsWhereThePictureLeavesItUncovered) {
    const auto saveFilled = [this](const QString& name, int side, const QColor& color) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(color);
        image.setPixelColor(2, 2, Qt::transparent);
        const QString path = m_dir.path() + "/" + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    };
    const QString small = save("small.png", 7, 5, 0, m_monday);
    const QString large = save("large.png", 12, 6, 90, m_monday);
    const QString holed = saveFilled("holed.png", 10, Qt::blue);
    // The picture is 10 x 10; a control in front covers its right half, so every probe is in the
    // left half.
    const struct {
        const char* name;
        QString file;
        bool originalSize;
        QPoint probe;
        bool behind; // the parent's colour shows there
    } cases[] = {
        {"own size, below the image", small, true, {2, 8}, true},
        {"own size, on the image", small, true, {2, 2}, false},
        {"own size, wider than the control", large, true, {2, 3}, false},
        {"own size, lower than the control", large, true, {2, 8}, true},
        {"stretched", small, false, {2, 8}, false},
        {"a transparent pixel", holed, false, {2, 2}, true},
        {"beside a transparent pixel", holed, false, {3, 2}, false},
        {"no file", m_dir.path() + "/none.png", false, {2, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.resize(40, 40);
        parent.setAutoFillBackground(true);
        QPalette red = parent.palette();
        red.setColor(QPalette::Window, Qt::red);
        parent.setPalette(red);
        Picture picture;
        picture.setParent(&parent);
        picture.setGeometry(0, 0, 10, 10);
        picture.setoriginalsize(c.originalSize);
        picture.setpicturename(c.file);
        QWidget front(&parent);
        front.setGeometry(5, 0, 5, 10);
        front.setAutoFillBackground(true);
        QPalette green = front.palette();
        green.setColor(QPalette::Window, Qt::green);
        front.setPalette(green);
        picture.stackUnder(&front);
        parent.show();
        const QImage shown = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.pixelColor(7, 7), QColor(Qt::green)) << "the control in front";
        if (c.behind) {
            EXPECT_EQ(shown.pixelColor(c.probe), QColor(Qt::red));
        } else {
            const QImage alone = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_NE(shown.pixelColor(c.probe), QColor(Qt::red));
            EXPECT_EQ(shown.pixel(c.probe), alone.pixel(c.probe));
        }
    }
}

} // namespace
