/*
 * Fills the table of Korean texts that the runtime shows in its own boxes.
 */
#include "vok_texts.h"

namespace vok {

RuntimeTexts vok_runtime_texts() {
    RuntimeTexts t;
    t.runtimeErrorTitle = QStringLiteral("실행 오류");
    // The markers stay unfilled here: %1 is for the message, %2.%3 for the place where it arose.
    t.runtimeErrorText = QStringLiteral("%1\n\n위치: %2.%3\n이 작업은 중단되었습니다.");
    t.inputErrorTitle = QStringLiteral("입력 오류");
    t.inputTooLarge = QStringLiteral("[%1] 항목에 입력한 숫자가 너무 큽니다.");
    t.inputNotANumber =
        QStringLiteral("[%1] 항목에는 숫자만 입력할 수 있습니다.\n(부호 +/-, 숫자, 소수점 하나)");
    // Begins with a line break, so that it can follow an input error text.
    t.inputRestored = QStringLiteral("\n이전 값으로 되돌립니다.");
    t.printTitle = QStringLiteral("인쇄");
    t.printingText = QStringLiteral("인쇄하고 있습니다...");
    t.printCancel = QStringLiteral("취소");
    t.noPrinterText = QStringLiteral("사용할 수 있는 프린터가 없습니다.\n"
                                     "프린터를 설치하고 기본 프린터로 지정한 뒤 다시 인쇄하십시오.");
    return t;
}

} // namespace vok
