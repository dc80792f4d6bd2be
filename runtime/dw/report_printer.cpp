#include "report_printer.h"

#include "runtime/app/runtime_texts.h"
#include "runtime/dw/band_layout.h"
#include "runtime/dw/dw_renderer.h"
#include "runtime/dw/no_printer.h"
#include "runtime/dw/page_geometry.h"
#include "runtime/dw/paper_palette.h"
#include "runtime/dw/row_buffer.h"
#include "runtime/ui/window_registry.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include <memory>
#include <optional>
#include <vector>

namespace vok::dw {
namespace {

QString& printFile() {
    static QString path;
    return path;
}

// A page drawn ahead of the printer, with the printer's resolution and paper, so that fonts and
// positions come out as they would on the printer itself; it is played onto the printer later.
class PrinterPage : public QPicture {
public:
    explicit PrinterPage(const QPrinter& printer) : m_printer(printer) {}

    // QPicture scales what it plays from the default resolution to the painter's device; this
    // page is drawn at the device's own.
    void playOn(QPainter& painter) const {
        const QPicture atDefault;
        painter.save();
        painter.scale(qreal(atDefault.logicalDpiX()) / painter.device()->logicalDpiX(),
                      qreal(atDefault.logicalDpiY()) / painter.device()->logicalDpiY());
        painter.drawPicture(0, 0, *this);
        painter.restore();
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_printer.width();
        case PdmHeight:
            return m_printer.height();
        case PdmWidthMM:
            return m_printer.widthMM();
        case PdmHeightMM:
            return m_printer.heightMM();
        case PdmDpiX:
            return m_printer.logicalDpiX();
        case PdmDpiY:
            return m_printer.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_printer.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_printer.physicalDpiY();
        default:
            return QPicture::metric(metric);
        }
    }

private:
    const QPrinter& m_printer;
};

// The cancel dialog: a top-level window of its own, owned by the print alone, and modal, so
// that while the pages are drawn only its cancel button takes input. It stands over the
// control's window and stays up, all pages done included, until the pages go to the printer.
std::unique_ptr<QProgressDialog> open_cancel_dialog(int pages, const QWidget* owner) {
    const RuntimeTexts& texts = runtime_texts();
    auto dialog = std::make_unique<QProgressDialog>(texts.printingText, texts.printCancel, 0, pages);
    dialog->setWindowTitle(texts.printTitle);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    dialog->adjustSize();
    if (owner)
        dialog->move(owner->window()->frameGeometry().center() - dialog->rect().center());
    dialog->show();
    return dialog;
}

// What one print draws, page by page, and on which paper.
struct PrintJob {
    const Definition& definition;
    const RowBuffer* rows;
    const std::vector<std::vector<BandPlacement>>& pages;
    const PageGeometry& geometry;
    const QPrinter& printer;
};

// Draws every page of the job. With a cancel dialog, events run once it shows and after each
// page; a cancel there, or the printing control gone, gives no pages at all.
std::optional<std::vector<PrinterPage>> draw_pages(const PrintJob& job, QProgressDialog* dialog,
                                                   const QPointer<QWidget>& control) {
    const auto goOn = [&](std::size_t pagesDone) {
        if (!dialog)
            return true;
        dialog->setValue(int(pagesDone));
        QCoreApplication::processEvents();
        return !dialog->wasCanceled() && !control.isNull();
    };
    const double dpi = job.printer.resolution();
    RenderOptions options;
    options.dpiX = dpi;
    options.dpiY = dpi;
    options.palette = paper_palette();
    options.wordsApart = true;
    const QRect area = job.geometry.printable(dpi, dpi);
    options.bandWidth = area.width();
    DwRenderer renderer;
    std::vector<PrinterPage> pages;
    if (!goOn(0))
        return std::nullopt;
    for (const std::vector<BandPlacement>& bands : job.pages) {
        PrinterPage page(job.printer);
        QPainter painter(&page);
        painter.setClipRect(area);
        renderer.draw(painter, job.definition, job.rows, bands, area.topLeft(), options);
        painter.end();
        pages.push_back(page);
        if (!goOn(pages.size()))
            return std::nullopt;
    }
    return pages;
}

// Hands the pages to the printer: only now is the job opened, so that nothing went out before.
bool hand_over(QPrinter& printer, const std::vector<PrinterPage>& pages) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            printer.newPage();
        pages[i].playOn(painter);
    }
    painter.end();
    return printer.printerState() != QPrinter::Error;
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
    // rows alive, and stops when the control that prints is destroyed meanwhile. A window closed
    // meanwhile is deleted only after the running event has returned, as every closed window is.
    const Definition definition = shown;
    const QPointer<QWidget> printingControl(owner);
    const PageGeometry geometry(definition.print);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(geometry.orientation());
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(
        definition.print.documentName.empty() ? definition.name : definition.print.documentName));

    printing = true;
    std::optional<std::vector<PrinterPage>> pages;
    {
        const WindowDeletionHold hold;
        const auto layout =
            page_layout(definition, rows ? rows->rowCount() : 0, geometry.printableHeightUnits());
        const PrintJob job{definition, rows.get(), layout, geometry, printer};
        const std::unique_ptr<QProgressDialog> dialog =
            cancelDialog ? open_cancel_dialog(int(layout.size()), owner) : nullptr;
        pages = draw_pages(job, dialog.get(), printingControl);
    }
    const bool printed = pages && hand_over(printer, *pages);
    printing = false;
    return printed ? 1 : -1;
}

} // namespace vok::dw
