#pragma once

#include "runtime/ui/picture.h"
#include "runtime/ui/window.h"

namespace vok {

// The start window: the intro picture for three seconds, centred on the screen; closing it
// (by its timer or any other way) opens the frame.
class w_start : public Window {
public:
    w_start();

    void open() override;
    void close() override;
    // The window's timer event runs ue_timer.
    void timer() override { ue_timer(); }
    void ue_timer();

    Picture* p_1 = newControl<Picture>();
};

// Decodes the intro picture of p_1 ahead of the window, while the start-up waits for the
// database; Qt's pixmap cache hands it to p_1, so the file is decoded once.
void preload_intro_picture();

} // namespace vok
