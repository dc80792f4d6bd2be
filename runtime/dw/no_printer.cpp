/*
 * Shows the no-printer message from the runtime texts, then returns the fixed failure code.
 */
#include "no_printer.h"

#include "runtime/app/runtime_texts.h"
#include "runtime/ui/message_box.h"

namespace vok::dw {

int report_no_printer() {
    const RuntimeTexts& texts = runtime_texts();
    messagebox(texts.printTitle, texts.noPrinterText, MessageIcon::Exclamation);
    return -1;
}

} // namespace vok::dw
