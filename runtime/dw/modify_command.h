#pragma once

#include "runtime/dw/dw_definition.h"

#include <QString>

namespace vok::dw {

// The property commands of `modify`: settings "path = value" separated by blanks, the value bare
// or in single or double quotes. Known paths: datawindow.print.margin.left, .right, .top,
// .bottom, datawindow.print.orientation, datawindow.print.preview (yes/no) and
// datawindow.print.preview.zoom. The command is applied only when every setting in it is known
// and valid; otherwise nothing changes and the error text says where it failed.
// Returns the empty string on success.
QString apply_modify(const QString& command, PrintSettings& settings);

} // namespace vok::dw
