#pragma once

#include <QString>

namespace vok {

// The program builds file names the Windows way (gs_cur_dir + "\bmp\main\x.jpg",
// ".\db\VOK.mdb"); they are turned into local paths only at the moment a file is opened.
// Every '\' becomes '/'; a relative path stays relative to the current directory.
QString local_path(const QString& windowsPath);

} // namespace vok
