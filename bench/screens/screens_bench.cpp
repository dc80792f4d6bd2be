#include "bench/support/qt_benchmark_main.h"
#include "bench/support/resident_memory.h"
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
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include <malloc.h>

using namespace vok;

namespace {

// The child modes of this program, each run in a fresh process with a sex class as argument: one
// open, its time printed in nanoseconds; the opens of the memory check, the resident memory after
// kEarlyOpens and after kLateOpens printed in bytes.
constexpr const char* kFirstOpenFlag = "--first-open";
constexpr const char* kOpensMemoryFlag = "--opens-memory";
constexpr int kEarlyOpens = 10;
constexpr int kLateOpens = 400;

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

// One open of the step 2 screen and one paint of the whole screen (its pictures, the table and
// its scroll bars); null when a picture or a figure is missing.
w_step_2* open_and_paint() {
    auto* screen = dynamic_cast<w_step_2*>(open_window("w_step_2"));
    if (!screen->p_2->hasImage() || screen->dw_1->getitemdecimal(1, "b9s2_3").isNull())
        return nullptr;
    QImage image(screen->widget()->size(), QImage::Format_ARGB32_Premultiplied);
    screen->widget()->render(&image);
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

// This program run in the child mode `flag` for the benchmark's sex class: the `count` numbers
// that it printed, or none, the benchmark skipped with an error, when it failed.
QList<qint64> run_child(benchmark::State& state, const char* flag, qsizetype count) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(flag), QString::number(state.range(0))});
    QList<qint64> numbers;
    if (child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) {
        for (const QByteArray& word : child.readAllStandardOutput().simplified().split(' ')) {
            bool parsed = false;
            numbers << word.toLongLong(&parsed);
            if (!parsed)
                numbers.clear();
        }
    }
    if (numbers.size() != count) {
        state.SkipWithError("the child run failed");
        return {};
    }
    return numbers;
}

// The first open in a fresh process, pictures decoded and fonts loaded for the first time: each
// iteration starts this program in its child mode and takes the time that it prints.
void BM_FirstOpenAndPaintStep2(benchmark::State& state) {
    for (auto _ : state) {
        const QList<qint64> nanoseconds = run_child(state, kFirstOpenFlag, 1);
        if (nanoseconds.isEmpty())
            break;
        state.SetIterationTime(double(nanoseconds[0]) * 1e-9);
    }
}
BENCHMARK(BM_FirstOpenAndPaintStep2)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The memory that opening step 2 again and again keeps, in a fresh process so that no earlier
// benchmark has filled a cache: the resident memory after 10 opens and after 400 (each open with
// its events processed, the expose that paints it among them, then closed and settled) and the
// growth between them (want well under 1 MiB). The time is that of the whole child run.
void BM_Step2OpensResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        const QList<qint64> bytes = run_child(state, kOpensMemoryFlag, 2);
        if (bytes.isEmpty())
            break;
        state.counters["rss_after_10_kib"] = double(bytes[0]) / 1024;
        state.counters["rss_after_400_kib"] = double(bytes[1]) / 1024;
        state.counters["rss_growth_kib"] = double(bytes[1] - bytes[0]) / 1024;
    }
}
BENCHMARK(BM_Step2OpensResidentMemory)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int first_open() {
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

// The resident memory once the allocator has given back what it holds free: a freed window's
// backing store (2.7 MB) may otherwise stay in the heap or not, from one run to the next.
long resident_after_trim() {
    malloc_trim(0);
    return bench::resident_bytes();
}

int opens_memory() {
    long early = 0;
    for (int n = 1; n <= kLateOpens; ++n) {
        Window* screen = open_window("w_step_2");
        settle();
        if (!screen)
            return 1;
        close_window(screen);
        settle();
        if (n == kEarlyOpens)
            early = resident_after_trim();
    }
    std::printf("%ld %ld\n", early, resident_after_trim());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    struct ChildMode {
        const char* flag;
        int (*run)();
    };
    for (const ChildMode mode :
         {ChildMode{kFirstOpenFlag, first_open}, ChildMode{kOpensMemoryFlag, opens_memory}}) {
        if (argc == 3 && std::strcmp(argv[1], mode.flag) == 0) {
            const long sex = std::atol(argv[2]);
            BenchmarkApplication app(argc, argv);
            screens::register_screens();
            RunFolder folder;
            set_globals(sex);
            return mode.run();
        }
    }
    return vok::run_qt_benchmarks(argc, argv, [] { screens::register_screens(); });
}
