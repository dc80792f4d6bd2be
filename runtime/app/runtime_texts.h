#pragma once

#include <QString>

namespace vok {

// The texts of the runtime's own boxes and dialogs. The program hands in its own once, at
// start-up; the defaults are plain neutral texts for a runtime used alone.
struct RuntimeTexts {
    // The stop box of a run-time error: %1 what failed, %2 the object, %3 the script.
    QString runtimeErrorTitle = QStringLiteral("Run-time error");
    QString runtimeErrorText = QStringLiteral("%1\n\nAt: %2.%3\nThe action was stopped.");
    // The box that refuses a field's input and restores its value: %1 the field's label.
    QString inputErrorTitle = QStringLiteral("Input error");
    QString inputTooLarge = QStringLiteral("The number in [%1] is too large.");
    QString inputNotANumber =
        QStringLiteral("[%1] takes a number only.\n(sign +/-, digits, one decimal point)");
    QString inputRestored = QStringLiteral("\nThe previous value is restored.");
    // Printing: the title of its boxes, the cancel dialog and the box for a missing printer.
    QString printTitle = QStringLiteral("Print");
    QString printingText = QStringLiteral("Printing...");
    QString printCancel = QStringLiteral("Cancel");
    QString noPrinterText = QStringLiteral("There is no printer to print on.\n"
                                           "Install a printer, make it the default and print again.");
};

void set_runtime_texts(const RuntimeTexts& texts);
const RuntimeTexts& runtime_texts();

} // namespace vok
