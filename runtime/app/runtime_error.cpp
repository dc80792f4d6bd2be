#include "runtime_error.h"

#include "runtime/ui/message_box.h"

namespace vok {

void runtime_error(const QString& object, const QString& script, const QString& text) {
    messagebox(QStringLiteral("실행 오류"),
               QStringLiteral("%1\n\n위치: %2.%3\n이 작업은 중단되었습니다.").arg(text, object, script),
               MessageIcon::StopSign);
}

} // namespace vok
