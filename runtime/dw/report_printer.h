#pragma once

#include <QString>

class QWidget;

namespace vok::dw {

class DwRenderer;
class RowBuffer;
struct Definition;

// Where print() sends its pages: the default printer, or a PDF file while a path is set (tests).
void set_print_to_file(const QString& path);

// Prints the definition's pages with the print settings it holds. With `cancelDialog` a
// progress box with a cancel button is shown while pages go out (not on a platform without a
// display). Returns 1, or -1 when there is no printer (the user is told so), printing fails or
// the user cancels.
int print_report(const Definition& definition, const RowBuffer* rows, DwRenderer& renderer, bool cancelDialog,
                 QWidget* parent);

} // namespace vok::dw
