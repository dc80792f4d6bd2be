#include "bench/support/qt_benchmark_main.h"
#include "model/result_column_names.h"
#include "report/register_definitions.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/report_printer.h"
#include "runtime/ui/layout_units.h"
#include "screens/register_definitions.h"
#include "screens/result_table_store.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vok;
using namespace vok::dw;

namespace {

// The result table with all 72 cells filled, in a control of the step 2 screen's size.
struct Table {
    DataWindowControl dw;
    Table() {
        dw.resize(units_to_pixels(0, 0, 3863, 1916).size());
        dw.setVScrollBar(true);
        dw.setDataObject("dw_step_2");
        dw.insertrow(0);
        for (std::size_t i = 0; i < dw.definition()->columns.size(); ++i)
            dw.setitem(1, QString::fromStdString(dw.definition()->columns[i].name),
                       Decimal::fromInt(int(i) - 20));
    }
};

// The report sharing the table's row, as the preview window sets it up.
struct Report {
    Table table;
    DataWindowControl dw;
    Report() {
        dw.resize(units_to_pixels(0, 0, 3054, 2504).size());
        dw.setVScrollBar(true);
        dw.setDataObject("dw_print");
        table.dw.sharedata(dw);
        dw.modify(" datawindow.print.margin.left = '250'  datawindow.print.margin.right = '250' "
                  " datawindow.print.margin.top = '150'  datawindow.print.margin.bottom = '150' "
                  "datawindow.print.preview = Yes");
        dw.modify(" datawindow.print.preview.zoom = '84' ");
        dw.setPrintOrientation(2);
    }
};

void paint(benchmark::State& state, DataWindowControl& dw) {
    QImage image(dw.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        dw.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The 72 figures of a model run, as the model stores them, different from those of the run
// before: each run's cells show texts not painted before.
void store_model_run(DataWindowControl& dw, int run) {
    ResultTableStore store(dw);
    for (std::size_t i = 0; i < kResultCount; ++i)
        store.setitem(1, result_column_names[i], Decimal::fromInt(run * int(kResultCount) + int(i)));
}

// A repaint of the table as it stands (an expose, a scroll back): fonts and texts painted before.
void BM_PaintResultTable(benchmark::State& state) {
    Table table;
    paint(state, table.dw);
}
BENCHMARK(BM_PaintResultTable)->Unit(benchmark::kMillisecond);

// The paint after a model run has changed all 72 cells; the stores and the queued events they
// leave are outside the timed part.
void BM_PaintResultTableAfterModelRun(benchmark::State& state) {
    Table table;
    QImage image(table.dw.size(), QImage::Format_ARGB32_Premultiplied);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store_model_run(table.dw, ++run);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        table.dw.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintResultTableAfterModelRun)->Unit(benchmark::kMillisecond);

// The 72 stores of a model run into the table; the queued events are processed untimed.
void BM_StoreModelRun(benchmark::State& state) {
    Table table;
    int run = 0;
    for (auto _ : state) {
        store_model_run(table.dw, ++run);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoreModelRun)->Unit(benchmark::kMicrosecond);

void BM_PaintReportPreview(benchmark::State& state) {
    Report report;
    paint(state, report.dw);
}
BENCHMARK(BM_PaintReportPreview)->Unit(benchmark::kMillisecond);

void BM_PrintReportToPdf(benchmark::State& state) {
    Report report;
    QTemporaryDir dir;
    set_print_to_file(dir.filePath("report.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(report.dw.print(false));
    set_print_to_file({});
}
BENCHMARK(BM_PrintReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vok::run_qt_benchmarks(argc, argv, [] {
        screens::register_definitions();
        report::register_definitions();
    });
}
