#include "bench/support/qt_benchmark_main.h"
#include "runtime/ui/window_registry.h"
#include "screens/registration.h"
#include "screens/trait_globals.h"
#include "screens/w_step_2.h"
#include "shell/globals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vok;

namespace {

// A run folder with the images, as the current directory and gs_cur_dir.
struct RunFolder {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    RunFolder() {
        QFile::link(QStringLiteral(VOK_SOURCE_DIR "/bmp"), dir.filePath("bmp"));
        QDir::setCurrent(dir.path());
        gs_cur_dir = QDir::toNativeSeparators(dir.path());
    }
    ~RunFolder() { QDir::setCurrent(previous); }
};

// One open of the step 2 screen for sex class "1", "2" or "3" and one paint of its table.
void BM_OpenAndPaintStep2(benchmark::State& state) {
    RunFolder folder;
    const char* traits[] = {"3", "6", "90", "430", "66", "2", "5", "3", "2", "3"};
    for (std::size_t n = 0; n < trait_globals().size(); ++n)
        *trait_globals()[n].value = *Decimal::parse(traits[n]);
    gs_sex = QString::number(state.range(0));
    for (auto _ : state) {
        auto* screen = dynamic_cast<w_step_2*>(open_window("w_step_2"));
        if (!screen->p_2->hasImage() || screen->dw_1->getitemdecimal(1, "b9s2_3").isNull()) {
            state.SkipWithError("no images or no figures");
            break;
        }
        QImage image(screen->dw_1->size(), QImage::Format_ARGB32_Premultiplied);
        screen->dw_1->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        close_window(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenAndPaintStep2)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vok::run_qt_benchmarks(argc, argv, [] { screens::register_screens(); });
}
