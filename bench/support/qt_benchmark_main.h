#pragma once

#include "runtime/app/application.h"
#include "shell/vok_application.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace vok {

// The application of a benchmark program that needs widgets: offscreen unless told otherwise, a
// QApplication and the application object vok with the program's own set-up (its colours, fonts
// and Qt's Korean texts, through the same call as run_application), so that every window is timed
// as the program shows it.
class BenchmarkApplication {
public:
    BenchmarkApplication(int& argc, char** argv) : m_qt(offscreenByDefault(argc), argv) {
        install_application_setup(m_application);
    }

private:
    static int& offscreenByDefault(int& argc) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QApplication m_qt;
    vok_application m_application;
};

// The main of a benchmark program that needs widgets: the application, the layers'
// registrations, then the benchmarks.
template <typename Register> int run_qt_benchmarks(int argc, char** argv, Register registerLayers) {
    BenchmarkApplication app(argc, argv);
    registerLayers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vok
