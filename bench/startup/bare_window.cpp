// The bare Qt Widgets program that the start-up bench holds vok against: one empty frameless
// window of the start window's size (2432 x 2408 layout units at the screen's dpi), shown at
// once, then the event loop.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(int(std::lround(2432 * 7.0 / 32.0 * dpi / 96.0)),
                        int(std::lround(2408 / 4.0 * dpi / 96.0)));
    window.show();
    return app.exec();
}
