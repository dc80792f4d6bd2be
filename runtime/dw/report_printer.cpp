#include "report_printer.h"

#include "runtime/app/runtime_texts.h"
#include "runtime/dw/dw_renderer.h"
#include "runtime/dw/no_printer.h"
#include "runtime/dw/page_geometry.h"
#include "runtime/dw/paper_palette.h"
#include "runtime/dw/row_buffer.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include <memory>

namespace vok::dw {
namespace {

QString& printFile() {
    static QString path;
    return path;
}

} // namespace

void set_print_to_file(const QString& path) {
    printFile() = path;
}

// The rows are taken by value: the print owns them while events run between the pages.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
int print_report(const Definition& shown, std::shared_ptr<const RowBuffer> rows, bool cancelDialog,
                 QWidget* owner) {
    static bool printing = false;
    if (printing)
        return -1;
    QPrinter printer(QPrinter::HighResolution);
    if (printFile().isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return report_no_printer();
        printer.setPrinterName(info.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile());
    }
    // Events run between the pages: the print works on its own copy of the definition, keeps the
    // rows alive, and stops when the control that prints goes away meanwhile.
    const Definition definition = shown;
    const QPointer<QWidget> printingControl(owner);
    DwRenderer renderer;
    const PageGeometry geometry(definition.print);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(geometry.orientation());
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(
        definition.print.documentName.empty() ? definition.name : definition.print.documentName));

    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    printing = true;
    const double dpi = printer.resolution();
    const auto pages = page_layout(definition, rows ? rows->rowCount() : 0, geometry.printableHeightUnits());
    // The cancel dialog is a top-level window of its own, owned here alone, and modal: while
    // pages go out only its cancel button takes input. It stands over the control's window.
    std::unique_ptr<QProgressDialog> progress;
    if (cancelDialog) {
        const RuntimeTexts& texts = runtime_texts();
        progress =
            std::make_unique<QProgressDialog>(texts.printingText, texts.printCancel, 0, int(pages.size()));
        progress->setWindowTitle(texts.printTitle);
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(0);
        progress->adjustSize();
        if (owner)
            progress->move(owner->window()->frameGeometry().center() - progress->rect().center());
        progress->show();
    }
    RenderOptions options;
    options.dpiX = dpi;
    options.dpiY = dpi;
    options.palette = paper_palette();
    options.wordsApart = true;
    const QRect area = geometry.printable(dpi, dpi);
    options.bandWidth = area.width();
    bool cancelled = false;
    for (std::size_t i = 0; i < pages.size() && !cancelled; ++i) {
        if (i > 0)
            printer.newPage();
        painter.save();
        painter.setClipRect(area);
        renderer.draw(painter, definition, rows.get(), pages[i], area.topLeft(), options);
        painter.restore();
        if (progress) {
            progress->setValue(int(i + 1));
            QCoreApplication::processEvents();
            cancelled = progress->wasCanceled() || !printingControl;
        }
    }
    progress.reset();
    if (cancelled)
        printer.abort();
    painter.end();
    printing = false;
    return cancelled || printer.printerState() == QPrinter::Error ? -1 : 1;
}

} // namespace vok::dw
