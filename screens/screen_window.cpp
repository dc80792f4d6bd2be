#include "screen_window.h"

#include "shell/globals.h"

namespace vok {

void ScreenWindow::placePicture(Picture& picture, const Placement& placement, bool originalSize,
                                const QString& file) {
    m_files[&picture] = file;
    picture.setpicturename("." + file);
    picture.setoriginalsize(originalSize);
    picture.setfocusrectangle(false);
    place(picture, placement);
}

void ScreenWindow::loadPictures(std::initializer_list<Picture*> pictures) {
    for (Picture* picture : pictures) {
        // A picture that was not placed with a file keeps the one it has.
        if (const auto file = m_files.find(picture); file != m_files.end())
            picture->setpicturename(run_folder_file(file->second));
    }
}

QString run_folder_file(const QString& file) {
    return gs_cur_dir + file;
}

} // namespace vok
