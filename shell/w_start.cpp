/*
 * Shows the intro picture centred on the screen until a timer closes it, then hands over to the
 * frame. The position set in the constructor is provisional: open replaces it before starting the
 * timer.
 */
#include "w_start.h"

#include "runtime/app/environment.h"
#include "runtime/core/local_path.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/window_registry.h"

#include <QPixmap>

#include <cstdint>

namespace vok {

w_start::w_start() : Window("w_start", WindowType::Popup, 2432, 2408) {
    setx(1001);
    sety(1100);
    setbackcolor(80269524);
    settitlebar(false);
    setcontrolmenu(false);

    p_1->setpicturename(".\\bmp\\main\\intro.jpg");
    p_1->setoriginalsize(true);
    p_1->setfocusrectangle(false);
    place(*p_1, {0, 0, 2423, 2400});
}

void w_start::open() {
    Environment le_env;
    std::int16_t li_screenh = 0;
    std::int16_t li_screenw = 0;

    settitle("Velkaro");
    get_environment(le_env);
    li_screenh = static_cast<std::int16_t>(pixels_to_units(le_env.screenHeight, 2));
    li_screenw = static_cast<std::int16_t>(pixels_to_units(le_env.screenWidth, 1));
    // Half the difference, truncated toward zero: 1151 gives 575, -101 gives -50.
    sety(static_cast<std::int16_t>(static_cast<double>(li_screenh - height()) * 0.5));
    setx(static_cast<std::int16_t>(static_cast<double>(li_screenw - width()) * 0.5));
    start_timer(3, *this);
}

void w_start::ue_timer() {
    close_window(this);
}

// Opening the frame here and not in the timer event makes it follow however this window is closed.
void w_start::close() {
    open_window("w_main");
}

// The pixmap itself is dropped at once, but QPixmap keeps files it loads in QPixmapCache, which
// can spare the window a second decoding.
void preload_intro_picture() {
    QPixmap(local_path(".\\bmp\\main\\intro.jpg"));
}

} // namespace vok
