// One full evaluation of a coefficient set (72 figures) in exact decimals, and the same 24
// equations in double precision: level by level, and with the trait terms summed once per cut
// and the rounding inline, the floor that the exact evaluation is held against
// (x_shared_double: exact time over that loop's time, measured side by side).
#include "allocation_counter.h"

#include "model/coefficient_set.h"
#include "model/model_run.h"
#include "model/tenderness_level.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>

namespace {

using namespace vok;

// a 3, b 6, c 90, d 430, e 66, f 2, g 5, h 3, i 2, j 3: every trait given, so every term counts
trait_set example_traits() {
    trait_set t;
    const char* values[] = {"3", "6", "90", "430", "66", "2", "5", "3", "2", "3"};
    for (std::size_t n = 0; n < kTraitCount; ++n)
        t[n] = Decimal::parse(values[n]).value();
    return t;
}

double to_double(const Decimal& d) {
    return std::stod(d.toString());
}

// Keeps the 72 figures in column order, as the result table would.
class ArrayStore : public ResultStore {
public:
    bool setitem(long, std::string_view, const Decimal& value) override {
        m_values[m_next++] = value;
        return true;
    }
    void reset() { m_next = 0; }
    const std::array<Decimal, kResultCount>& values() const { return m_values; }

private:
    std::array<Decimal, kResultCount> m_values;
    std::size_t m_next = 0;
};

// The same equations as doubles: the terms a cut uses, each with its signed coefficient.
struct DoubleEquation {
    double intercept = 0;
    std::array<std::size_t, kTraitCount> trait{};
    std::array<double, kTraitCount> coef{};
    std::size_t terms = 0;
    double levelCoef = 0;
};

std::array<DoubleEquation, kCutCount> to_doubles(const coefficient_set& set) {
    std::array<DoubleEquation, kCutCount> out;
    for (std::size_t c = 0; c < kCutCount; ++c) {
        const cut_equation& e = set.equations[c];
        DoubleEquation& d = out[c];
        d.intercept = to_double(e.intercept);
        d.levelCoef = to_double(e.level_coef);
        for (std::size_t t = 0; t < kTraitCount; ++t) {
            if (const auto& term = e.trait_coef[t]) {
                d.trait[d.terms] = t;
                d.coef[d.terms] = (term->sign == term_sign::plus ? 1.0 : -1.0) * to_double(term->magnitude);
                ++d.terms;
            }
        }
    }
    return out;
}

void evaluate_doubles(const std::array<DoubleEquation, kCutCount>& set,
                      const std::array<double, kTraitCount>& t, std::array<double, kResultCount>& out) {
    static constexpr double kLevels[kLevelCount] = {4, 3.5, 3};
    for (std::size_t c = 0; c < kCutCount; ++c) {
        const DoubleEquation& e = set[c];
        for (std::size_t k = 0; k < kLevelCount; ++k) {
            double s = e.intercept;
            for (std::size_t n = 0; n < e.terms; ++n)
                s += e.coef[n] * t[e.trait[n]];
            s -= e.levelCoef * kLevels[k];
            out[c * kLevelCount + k] = std::round(s);
        }
    }
}

// Rounds halves away from zero, inline; the figures are far inside the range of a long long.
inline double round_inline(double s) {
    const double whole = double(static_cast<long long>(std::fabs(s) + 0.5));
    return std::copysign(whole, s);
}

// The cheapest honest double loop: each cut's trait terms summed once, then its three levels.
void evaluate_doubles_shared(const std::array<DoubleEquation, kCutCount>& set,
                             const std::array<double, kTraitCount>& t,
                             std::array<double, kResultCount>& out) {
    static constexpr double kLevels[kLevelCount] = {4, 3.5, 3};
    for (std::size_t c = 0; c < kCutCount; ++c) {
        const DoubleEquation& e = set[c];
        double s = e.intercept;
        for (std::size_t n = 0; n < e.terms; ++n)
            s += e.coef[n] * t[e.trait[n]];
        for (std::size_t k = 0; k < kLevelCount; ++k)
            out[c * kLevelCount + k] = round_inline(s - e.levelCoef * kLevels[k]);
    }
}

std::array<double, kTraitCount> double_traits(const trait_set& traits) {
    std::array<double, kTraitCount> t{};
    for (std::size_t n = 0; n < kTraitCount; ++n)
        t[n] = to_double(traits[n]);
    return t;
}

// Seconds for `iterations` runs of the shared-sum double loop.
double shared_double_seconds(const coefficient_set& coefficients, const trait_set& traits,
                             benchmark::IterationCount iterations) {
    const auto equations = to_doubles(coefficients);
    std::array<double, kTraitCount> t = double_traits(traits);
    std::array<double, kResultCount> out{};
    const auto start = std::chrono::steady_clock::now();
    for (benchmark::IterationCount n = 0; n < iterations; ++n) {
        benchmark::DoNotOptimize(t.data());
        evaluate_doubles_shared(equations, t, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void exact(benchmark::State& state, const coefficient_set& (*set)()) {
    const coefficient_set& coefficients = set();
    const trait_set traits = example_traits();
    ArrayStore store;
    (void)level_value(1);
    const std::size_t before = bench::allocation_count();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        store.reset();
        benchmark::DoNotOptimize(run_model(coefficients, traits, store));
        benchmark::DoNotOptimize(store.values().data());
        benchmark::ClobberMemory();
    }
    const double exactSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::size_t allocations = bench::allocation_count() - before;
    state.counters["x_shared_double"] =
        exactSeconds / shared_double_seconds(coefficients, traits, state.iterations());
    state.counters["allocs_per_eval"] =
        benchmark::Counter(double(allocations) / double(state.iterations()), benchmark::Counter::kDefaults);
    state.counters["figures"] = double(kResultCount);
}

template <auto evaluate> void double_loop(benchmark::State& state, const coefficient_set& (*set)()) {
    const auto equations = to_doubles(set());
    std::array<double, kTraitCount> t = double_traits(example_traits());
    std::array<double, kResultCount> out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.data());
        evaluate(equations, t, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["figures"] = double(kResultCount);
}

void floor_double(benchmark::State& state, const coefficient_set& (*set)()) {
    double_loop<evaluate_doubles>(state, set);
}
void shared_double(benchmark::State& state, const coefficient_set& (*set)()) {
    double_loop<evaluate_doubles_shared>(state, set);
}

} // namespace

BENCHMARK_CAPTURE(exact, steer, vok::steer_coefficients);
BENCHMARK_CAPTURE(floor_double, steer, vok::steer_coefficients);
BENCHMARK_CAPTURE(shared_double, steer, vok::steer_coefficients);
BENCHMARK_CAPTURE(exact, cow, vok::cow_coefficients);
BENCHMARK_CAPTURE(floor_double, cow, vok::cow_coefficients);
BENCHMARK_CAPTURE(shared_double, cow, vok::cow_coefficients);
BENCHMARK_CAPTURE(exact, bull, vok::bull_coefficients);
BENCHMARK_CAPTURE(floor_double, bull, vok::bull_coefficients);
BENCHMARK_CAPTURE(shared_double, bull, vok::bull_coefficients);

BENCHMARK_MAIN();
