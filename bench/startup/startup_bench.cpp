// The start-up of vok beside a bare Qt Widgets program (bench_bare_window) on a virtual display
// of its own. Each iteration starts each program once, in turn, one at a time, the order turning
// round each iteration: the time from creating the process to its first window mapped, then its
// resident memory after a rest with that window shown. The iteration time is vok's; the counters
// give each program and its ratios to the bare one. VOK_STARTUP_OTHER=<path of another vok
// build> adds that program to the turns (other_*), to hold two builds side by side in one run.
// connect_ms is one connect to the run folder's database in this process, in the same turns: the
// key derivation that vok must finish before its start window may show.
#include "child_process.h"

#include "runtime/db/transaction.h"
#include "settings/database_settings.h"
#include "tools/virtual_display/virtual_display.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace vok::bench;
using vok::VirtualDisplay;

// vok's start window stays three seconds; the rest ends well before.
constexpr auto kRest = std::chrono::milliseconds(1000);
constexpr auto kMapTimeout = std::chrono::seconds(20);

// A run folder that vok-setup made: db/VOK.mdb under a password from the environment, and bmp/
// linked to the checkout's images.
struct RunFolder {
    std::string path;
    std::string password = "bench42";
    std::vector<std::string> environment;
    bool ready = false;

    RunFolder() {
        char pattern[] = "/tmp/vok-startup-XXXXXX";
        if (!mkdtemp(pattern))
            return;
        path = pattern;
        environment = {"XDG_CONFIG_HOME=" + path + "/config", "VOK_DB_PASSWORD=" + password};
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

// One program of the turns and what it gave, summed over the iterations.
struct Contender {
    std::string name;
    std::string program;
    std::vector<std::string> environment;
    Sample sum;
};

// Seconds for one connect as vok makes it, in the run folder.
double connect_seconds(const RunFolder& folder) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path));
    vok::Transaction t;
    t.setdbms("ODBC");
    t.setdbparm(vok::connect_dbparm(QString::fromStdString(folder.password)));
    const auto start = std::chrono::steady_clock::now();
    t.connect();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QDir::setCurrent(previous);
    return t.sqlcode() == 0 ? seconds : -1;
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
    std::vector<Contender> contenders = {{"bare", VOK_BARE_PROGRAM, {}, {}},
                                         {"vok", VOK_PROGRAM, folder.environment, {}}};
    if (const char* other = std::getenv("VOK_STARTUP_OTHER"); other && *other)
        contenders.push_back({"other", other, folder.environment, {}});
    std::size_t first = 0;
    double connect = 0;
    for (auto _ : state) {
        const double seconds = connect_seconds(folder);
        if (seconds < 0) {
            state.SkipWithError("the database does not open");
            return;
        }
        connect += seconds;
        for (std::size_t n = 0; n < contenders.size(); ++n) {
            Contender& c = contenders[(first + n) % contenders.size()];
            const std::optional<Sample> sample = measure(display, c.program, folder.path, c.environment);
            if (!sample) {
                state.SkipWithError((c.name + " showed no window").c_str());
                return;
            }
            c.sum.seconds += sample->seconds;
            c.sum.bytes += sample->bytes;
            if (c.name == "vok")
                state.SetIterationTime(sample->seconds);
        }
        first = (first + 1) % contenders.size();
    }
    const double n = double(state.iterations());
    state.counters["connect_ms"] = connect / n * 1e3;
    const Sample& bare = contenders[0].sum;
    for (const Contender& c : contenders) {
        state.counters[c.name + "_ms"] = c.sum.seconds / n * 1e3;
        state.counters[c.name + "_MB"] = c.sum.bytes / n / 1e6;
        if (&c.sum != &bare) {
            state.counters[c.name + "_time_ratio"] = c.sum.seconds / bare.seconds;
            state.counters[c.name + "_memory_ratio"] = c.sum.bytes / bare.bytes;
        }
    }
}
BENCHMARK(BM_StartupToFirstWindow)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
