#include "bench/support/qt_benchmark_main.h"
#include "model/result_column_names.h"
#include "report/registration.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/report_printer.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/window_registry.h"
#include "screens/registration.h"
#include "screens/result_table_store.h"
#include "screens/trait_globals.h"
#include "screens/w_step_2.h"
#include "shell/globals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
        dw.setvscrollbar(true);
        dw.setdataobject("dw_step_2");
        dw.insertrow(0);
        for (std::size_t i = 0; i < dw.definition()->columns.size(); ++i)
            dw.setitem(1, QString::fromStdString(dw.definition()->columns[i].name),
                       Decimal::fromInt(int(i) - 20));
    }
};

// The step 2 screen as a user meets it: opened from a full trait set (pictures, model, table) and
// Qt's queued events of the open processed, among them the expose that paints the screen.
// Closing it and its deferred deletes are outside the timed part. Run in a folder with the images.
void BM_OpenStep2EventsProcessed(benchmark::State& state) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QFile::link(QStringLiteral(VOK_SOURCE_DIR "/bmp"), dir.filePath("bmp"));
    QDir::setCurrent(dir.path());
    gs_cur_dir = QDir::toNativeSeparators(dir.path());
    const char* traits[] = {"3", "6", "90", "430", "66", "2", "5", "3", "2", "3"};
    for (std::size_t n = 0; n < trait_globals().size(); ++n)
        *trait_globals()[n].value = *Decimal::parse(traits[n]);
    gs_sex = QString::number(state.range(0));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        auto* screen = dynamic_cast<w_step_2*>(open_window("w_step_2"));
        QCoreApplication::processEvents();
        state.PauseTiming();
        const bool filled = screen->p_2->hasImage() && !screen->dw_1->getitemdecimal(1, "b9s2_3").isNull();
        close_window(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!filled) {
            state.SkipWithError("no images or no figures");
            break;
        }
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_OpenStep2EventsProcessed)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// The report sharing the table's row, as the preview window sets it up.
struct Report {
    Table table;
    DataWindowControl dw;
    Report() {
        dw.resize(units_to_pixels(0, 0, 3054, 2504).size());
        dw.setvscrollbar(true);
        dw.setdataobject("dw_print");
        table.dw.sharedata(dw);
        dw.modify(" datawindow.print.margin.left = '250'  datawindow.print.margin.right = '250' "
                  " datawindow.print.margin.top = '150'  datawindow.print.margin.bottom = '150' "
                  "datawindow.print.preview = Yes");
        dw.modify(" datawindow.print.preview.zoom = '84' ");
        dw.setprintorientation(2);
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
        screens::register_screens();
        report::register_report();
    });
}
