// The start-up of vok beside a bare Qt Widgets program (bench_bare_window) on a virtual display
// of its own. Each iteration starts each program once, in alternating order, one at a time: the
// time from creating the process to its first window mapped, then its resident memory after a
// rest with that window shown. The iteration time is vok's; the counters give both programs and
// vok's ratios to the bare one.
#include "child_process.h"
#include "virtual_display.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace vok::bench;

// vok's start window stays three seconds; the rest ends well before.
constexpr auto kRest = std::chrono::milliseconds(1000);
constexpr auto kMapTimeout = std::chrono::seconds(20);

// A run folder that vok-setup made: db/VOK.mdb under a password from the environment, and bmp/
// linked to the checkout's images.
struct RunFolder {
    std::string path;
    std::vector<std::string> environment;
    bool ready = false;

    RunFolder() {
        char pattern[] = "/tmp/vok-startup-XXXXXX";
        if (!mkdtemp(pattern))
            return;
        path = pattern;
        environment = {"XDG_CONFIG_HOME=" + path + "/config", "VOK_DB_PASSWORD=bench42"};
        std::error_code ignored;
        std::filesystem::create_directory_symlink(VOK_SOURCE_DIR "/bmp", path + "/bmp", ignored);
        ChildProcess setup(VOK_SETUP, path, environment);
        ready = setup.wait() == 0;
    }
    ~RunFolder() {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
};

struct Sample {
    double seconds = 0; // to the first window
    double bytes = 0;   // resident at rest
};

std::optional<Sample> measure(VirtualDisplay& display, const std::string& program, const std::string& folder,
                              std::vector<std::string> environment) {
    display.drain();
    environment.push_back("DISPLAY=" + display.name());
    environment.push_back("QT_QPA_PLATFORM=xcb");
    ChildProcess child(program, folder, environment);
    if (!child.started())
        return std::nullopt;
    const auto mapped = display.waitForMap(kMapTimeout);
    if (!mapped)
        return std::nullopt;
    std::this_thread::sleep_for(kRest);
    return Sample{std::chrono::duration<double>(*mapped - child.startedAt()).count(),
                  double(child.residentBytes())};
}

void BM_StartupToFirstWindow(benchmark::State& state) {
    VirtualDisplay display;
    if (!display.ready()) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    RunFolder folder;
    if (!folder.ready) {
        state.SkipWithError("vok-setup could not make the run folder");
        return;
    }
    Sample bare;
    Sample vok;
    bool vokFirst = false;
    for (auto _ : state) {
        std::optional<Sample> b;
        std::optional<Sample> v;
        if (vokFirst) {
            v = measure(display, VOK_PROGRAM, folder.path, folder.environment);
            b = measure(display, VOK_BARE_PROGRAM, folder.path, {});
        } else {
            b = measure(display, VOK_BARE_PROGRAM, folder.path, {});
            v = measure(display, VOK_PROGRAM, folder.path, folder.environment);
        }
        vokFirst = !vokFirst;
        if (!b || !v) {
            state.SkipWithError("a program showed no window");
            return;
        }
        state.SetIterationTime(v->seconds);
        bare.seconds += b->seconds;
        bare.bytes += b->bytes;
        vok.seconds += v->seconds;
        vok.bytes += v->bytes;
    }
    const double n = double(state.iterations());
    state.counters["bare_ms"] = bare.seconds / n * 1e3;
    state.counters["vok_ms"] = vok.seconds / n * 1e3;
    state.counters["time_ratio"] = vok.seconds / bare.seconds;
    state.counters["bare_MB"] = bare.bytes / n / 1e6;
    state.counters["vok_MB"] = vok.bytes / n / 1e6;
    state.counters["memory_ratio"] = vok.bytes / bare.bytes;
}
BENCHMARK(BM_StartupToFirstWindow)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
