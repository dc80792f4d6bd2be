#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace vok::dw {

class RowBuffer;
struct Definition;

// Where print() sends its pages: the default printer, or a PDF file while a path is set (tests).
void set_print_to_file(const QString& path);

// Prints the pages of the definition `shown` with the print settings it holds, for the control
// `owner`; it holds `rows` until the print ends, as events run between the pages. With
// `cancelDialog` a progress box with a cancel button is up while the pages are drawn; the job is
// handed to the printer only once it has gone, so a cancel prints nothing. Returns 1, or -1 when
// there is no printer (the user is told so), printing fails, the user cancels or the control is
// destroyed meanwhile.
int print_report(const Definition& shown, std::shared_ptr<const RowBuffer> rows, bool cancelDialog,
                 QWidget* owner);

} // namespace vok::dw
