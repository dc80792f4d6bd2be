#pragma once

#include "runtime/ui/picture.h"
#include "runtime/ui/window.h"

#include <initializer_list>
#include <map>

namespace vok {

// How placePicture draws a picture: at the image's own size, or stretched to the control.
inline constexpr bool kOwnSize = true;
inline constexpr bool kStretched = false;

// A window of the evaluation screens. Each picture carries a file below the run folder
// ("\bmp\sub02\logo.jpg"): its design picture is that file relative to the current directory,
// and the open event loads it again from gs_cur_dir.
class ScreenWindow : public Window {
protected:
    using Window::Window;

    // Places a picture without a focus rectangle, showing ".\" + file at design time.
    void placePicture(Picture& picture, const Placement& placement, bool originalSize, const QString& file);
    // Sets the picture file of each, in the order given, to gs_cur_dir followed by its file;
    // one placed without a file is left as it is.
    void loadPictures(std::initializer_list<Picture*> pictures);

private:
    std::map<const Picture*, QString> m_files;
};

// gs_cur_dir followed by a file below the run folder.
QString run_folder_file(const QString& file);

} // namespace vok
