#include "w_step_1.h"

#include "shell/globals.h"

namespace vok {

w_step_1::w_step_1() : Window("w_step_1", WindowType::Main, 4635, 2736) {
    setBackColor(67108864);
    setIcon("AppIcon!");

    p_2.setPictureName(".\\bmp\\sub02\\sub_mbg3.jpg");
    p_2.setOriginalSize(true);
    p_2.setFocusRectangle(false);
    place(p_2, {9, 0, 4681, 3072});
}

void w_step_1::open() {
    p_2.setPictureName(gs_cur_dir + "\\bmp\\sub02\\sub_mbg3.jpg");
}

} // namespace vok
