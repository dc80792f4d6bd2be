#include "no_printer.h"

#include "runtime/ui/message_box.h"

namespace vok::dw {

int report_no_printer() {
    messagebox(QStringLiteral("인쇄"),
               QStringLiteral("사용할 수 있는 프린터가 없습니다.\n"
                              "프린터를 설치하고 기본 프린터로 지정한 뒤 다시 인쇄하십시오."),
               MessageIcon::Exclamation);
    return -1;
}

} // namespace vok::dw
