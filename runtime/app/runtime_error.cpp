/*
 * Fills the error template and shows it as a stop box; text, object and script become %1, %2 and
 * %3.
 */
#include "runtime_error.h"

#include "runtime/app/runtime_texts.h"
#include "runtime/ui/message_box.h"

namespace vok {

void runtime_error(const QString& object, const QString& script, const QString& text) {
    const RuntimeTexts& texts = runtime_texts();
    messagebox(texts.runtimeErrorTitle, texts.runtimeErrorText.arg(text, object, script),
               MessageIcon::StopSign);
}

} // namespace vok
