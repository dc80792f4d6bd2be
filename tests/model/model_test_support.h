#pragma once

#include "model/coefficient_set.h"
#include "model/evaluation.h"
#include "model/model_run.h"
#include "model/result_store.h"
#include "model/trait_set.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace vok::test {

inline Decimal dec(const char* text) {
    const auto d = Decimal::parse(text);
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

// Ten traits a .. j from text; nullptr leaves a trait null.
inline trait_set traits(std::initializer_list<const char*> values) {
    EXPECT_EQ(values.size(), kTraitCount);
    trait_set t;
    std::size_t n = 0;
    for (const char* v : values) {
        if (v != nullptr && n < kTraitCount)
            t[n] = dec(v);
        ++n;
    }
    return t;
}

inline trait_set traits(const std::array<const char*, kTraitCount>& values) {
    trait_set t;
    for (std::size_t n = 0; n < kTraitCount; ++n)
        t[n] = values[n] != nullptr ? dec(values[n]) : Decimal();
    return t;
}

// The same traits with one of them (by letter) set to text, or null for nullptr.
inline trait_set with(trait_set t, char letter, const char* value) {
    const std::size_t n = kTraitLetters.find(letter);
    t[n] = value != nullptr ? dec(value) : Decimal();
    return t;
}

inline trait_set all_traits(const char* value) {
    trait_set t;
    for (Decimal& d : t)
        d = value != nullptr ? dec(value) : Decimal();
    return t;
}

// Notes every store; can be told to fail at one column.
class RecordingStore : public ResultStore {
public:
    struct Call {
        long row;
        std::string column;
        Decimal value;
    };

    explicit RecordingStore(std::string failAt = {}) : m_failAt(std::move(failAt)) {}

    bool setitem(long row, std::string_view column, const Decimal& value) override {
        m_calls.push_back({row, std::string(column), value});
        return column != m_failAt;
    }

    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::string m_failAt;
    std::vector<Call> m_calls;
};

// The 72 figures of a completed run, in result column order, as text ("" for null).
inline std::vector<std::string> run_figures(const coefficient_set& set, const trait_set& t) {
    RecordingStore store;
    const run_outcome outcome = run_model(set, t, store);
    EXPECT_TRUE(outcome.completed());
    std::vector<std::string> figures;
    for (const auto& call : store.calls())
        figures.push_back(call.value.toString());
    EXPECT_EQ(figures.size(), kResultCount);
    figures.resize(kResultCount);
    return figures;
}

inline std::size_t cut_index(std::string_view cut) {
    for (std::size_t c = 0; c < kCutCount; ++c)
        if (cut_codes[c] == cut)
            return c;
    ADD_FAILURE() << "no cut " << cut;
    return 0;
}

// The sum before rounding and the aging days of a cut at a level; a failure fails the test.
inline Decimal sum_of(const cut_equation& e, const trait_set& t, int level) {
    Decimal s;
    EXPECT_EQ(level_sum(e, t, level, s), model_failure::none) << e.cut;
    return s;
}
inline Decimal days_of(const cut_equation& e, const trait_set& t, int level) {
    Decimal d;
    EXPECT_EQ(aging_days(e, t, level, d), model_failure::none) << e.cut;
    return d;
}

inline bool uses(const cut_equation& e, char letter) {
    return e.trait_coef[kTraitLetters.find(letter)].has_value();
}

} // namespace vok::test
