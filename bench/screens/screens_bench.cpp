#include "bench/support/qt_benchmark_main.h"
#include "runtime/ui/window_registry.h"
#include "screens/registration.h"
#include "screens/trait_globals.h"
#include "screens/w_step_2.h"
#include "shell/globals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

using namespace vok;

namespace {

// The child mode: one open in a fresh process, its time printed in nanoseconds.
constexpr const char* kFirstOpenFlag = "--first-open";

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

// A full trait set and the sex class "1", "2" or "3".
void set_globals(long sex) {
    const char* traits[] = {"3", "6", "90", "430", "66", "2", "5", "3", "2", "3"};
    for (std::size_t n = 0; n < trait_globals().size(); ++n)
        *trait_globals()[n].value = *Decimal::parse(traits[n]);
    gs_sex = QString::number(sex);
}

// One open of the step 2 screen and one paint of its table; null when a picture or a figure is
// missing.
w_step_2* open_and_paint() {
    auto* screen = dynamic_cast<w_step_2*>(open_window("w_step_2"));
    if (!screen->p_2->hasImage() || screen->dw_1->getitemdecimal(1, "b9s2_3").isNull())
        return nullptr;
    QImage image(screen->dw_1->size(), QImage::Format_ARGB32_Premultiplied);
    screen->dw_1->render(&image);
    benchmark::DoNotOptimize(image.constBits());
    return screen;
}

// Lets the work that an open and a close leave behind happen, as the event loop would: the
// posted events, then the deferred deletes.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens and paints for sex class "1", "2" or "3"; the close and what it leaves behind are not
// timed, so the figure does not depend on the run's length.
void BM_OpenAndPaintStep2(benchmark::State& state) {
    RunFolder folder;
    set_globals(state.range(0));
    for (auto _ : state) {
        w_step_2* screen = open_and_paint();
        state.PauseTiming();
        if (!screen) {
            state.SkipWithError("no images or no figures");
            break;
        }
        close_window(screen);
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndPaintStep2)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// The first open in a fresh process, pictures decoded and fonts loaded for the first time: each
// iteration starts this program in its child mode and takes the time that it prints.
void BM_FirstOpenAndPaintStep2(benchmark::State& state) {
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kFirstOpenFlag), QString::number(state.range(0))});
        bool parsed = false;
        const qint64 nanoseconds =
            child.waitForFinished(-1) ? child.readAllStandardOutput().trimmed().toLongLong(&parsed) : 0;
        if (!parsed || child.exitCode() != 0) {
            state.SkipWithError("the child run failed");
            break;
        }
        state.SetIterationTime(double(nanoseconds) * 1e-9);
    }
}
BENCHMARK(BM_FirstOpenAndPaintStep2)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int first_open(int argc, char** argv, long sex) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    screens::register_screens();
    RunFolder folder;
    set_globals(sex);
    QElapsedTimer timer;
    timer.start();
    w_step_2* screen = open_and_paint();
    const qint64 nanoseconds = timer.nsecsElapsed();
    if (!screen)
        return 1;
    std::printf("%lld\n", static_cast<long long>(nanoseconds));
    close_window(screen);
    settle();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kFirstOpenFlag) == 0)
        return first_open(argc, argv, std::atol(argv[2]));
    return vok::run_qt_benchmarks(argc, argv, [] { screens::register_screens(); });
}
