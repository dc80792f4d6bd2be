#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

namespace vok {

// The main of a benchmark program that needs widgets: offscreen unless told otherwise, a
// QApplication, the layers' registrations, then the benchmarks.
template <typename Register> int run_qt_benchmarks(int argc, char** argv, Register registerLayers) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerLayers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vok
