/*
 * Times the report preview window in two ways: opening and painting it, and printing it to a PDF
 * through its own click handler. Each benchmark first builds a Source, which fills a DataWindow
 * row and sets the globals, and then passes that control as the parameter of the open. Windows and
 * DataWindow objects are found by name, so main hands their registration to the benchmark runner.
 */
#include "bench/support/qt_benchmark_main.h"
#include "report/registration.h"
#include "report/w_print.h"
#include "runtime/dw/report_printer.h"
#include "runtime/ui/window_registry.h"
#include "screens/registration.h"
#include "shell/globals.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vok;

namespace {

// The result table that the step 2 screen hands over: one row with all 72 figures.
struct Source {
    dw::DataWindowControl dw;
    Source() {
        dw.setdataobject("dw_step_2");
        dw.insertrow(0);
        // Column i gets i - 20: the first holds -20, the twenty-first 0, so negative, zero and
        // positive figures all occur.
        for (std::size_t i = 0; i < dw.definition()->columns.size(); ++i)
            dw.setitem(1, QString::fromStdString(dw.definition()->columns[i].name),
                       Decimal::fromInt(int(i) - 20));
        gs_cur_dir = QStringLiteral(VOK_SOURCE_DIR);
        gsreportdw = "dw_print";
        gs_sex = "3";
        gdec_a = Decimal::fromInt(3);
    }
};

w_print* open_preview(Source& source) {
    return dynamic_cast<w_print*>(open_with_parm("w_print", &source.dw));
}

void close_preview(w_print* preview) {
    close_window(preview);
    // Deferred deletes otherwise wait for an event loop; sending them here keeps closed previews
    // from piling up over the iterations.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The open event (pictures, guards, set-up, logo, orientation, texts) and the window's first paint.
void BM_OpenPreview(benchmark::State& state) {
    Source source;
    for (auto _ : state) {
        w_print* preview = open_preview(source);
        if (!preview || !preview->p_2->hasImage() || preview->dw_report->rowcount() != 1) {
            state.SkipWithError("the preview did not open with its images and row");
            break;
        }
        QImage image(preview->widget()->size(), QImage::Format_ARGB32_Premultiplied);
        preview->widget()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        // The close is left out of the time, so the figure covers the open and one paint.
        state.PauseTiming();
        close_preview(preview);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPreview)->Unit(benchmark::kMillisecond);

// One click on the print picture: the one page of the report to a PDF file.
void BM_PrintPreviewToPdf(benchmark::State& state) {
    Source source;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    dw::set_print_to_file(pdf);
    w_print* preview = open_preview(source);
    for (auto _ : state)
        preview->p_1_clicked();
    // A missing file also has size 0, so this one check catches both no output and an empty PDF.
    if (!QFileInfo(pdf).size())
        state.SkipWithError("nothing printed");
    close_preview(preview);
    dw::set_print_to_file({});
}
BENCHMARK(BM_PrintPreviewToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vok::run_qt_benchmarks(argc, argv, [] {
        screens::register_screens();
        report::register_report();
    });
}
