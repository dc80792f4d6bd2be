#include "report_printer.h"

#include "runtime/dw/dw_renderer.h"
#include "runtime/dw/no_printer.h"
#include "runtime/dw/page_geometry.h"
#include "runtime/dw/paper_palette.h"
#include "runtime/dw/row_buffer.h"

#include <QApplication>
#include <QPainter>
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

bool hasDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

} // namespace

void set_print_to_file(const QString& path) {
    printFile() = path;
}

int print_report(const Definition& definition, const RowBuffer* rows, DwRenderer& renderer, bool cancelDialog,
                 QWidget* parent) {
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
    std::unique_ptr<QProgressDialog> progress;
    if (cancelDialog && hasDisplay()) {
        progress = std::make_unique<QProgressDialog>(QStringLiteral("인쇄하고 있습니다..."),
                                                     QStringLiteral("취소"), 0, int(pages.size()), parent);
        progress->setWindowTitle(QStringLiteral("인쇄"));
        progress->setMinimumDuration(0);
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
        renderer.draw(painter, definition, rows, pages[i], area.topLeft(), options);
        painter.restore();
        if (progress) {
            progress->setValue(int(i + 1));
            QCoreApplication::processEvents();
            cancelled = progress->wasCanceled();
        }
    }
    if (cancelled)
        printer.abort();
    painter.end();
    printing = false;
    return cancelled || printer.printerState() == QPrinter::Error ? -1 : 1;
}

} // namespace vok::dw
