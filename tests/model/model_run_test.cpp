// The run of a model function: its 72 stores in order, and where a failure ends it.
#include "model_test_support.h"

#include <string>

using namespace vok;
using namespace vok::test;

TEST(ModelRun, ResultColumnsFollowTheCutList) {
    EXPECT_EQ(result_column_names[0], "b1s1_1");
    EXPECT_EQ(result_column_names[2], "b1s1_3");
    EXPECT_EQ(result_column_names[3], "b2s1_1");
    EXPECT_EQ(result_column_names[6], "b2s2_1");
    EXPECT_EQ(result_column_names[71], "b9s2_3");
    for (std::size_t n = 0; n < kResultCount; ++n)
        EXPECT_EQ(std::string(result_column_names[n]),
                  std::string(cut_codes[n / 3]) + "_" + std::to_string(n % 3 + 1));
}

TEST(ModelRun, StoresThe72FiguresInOrderIntoRowOne) {
    const trait_set t = traits({"3", "6", "90", "430", "66", "2", "5", "3", "2", "3"});
    for (const auto* set : {&steer_coefficients(), &cow_coefficients(), &bull_coefficients()}) {
        for (const trait_set& given : {t, all_traits(nullptr)}) {
            RecordingStore store;
            const run_outcome outcome = run_model(*set, given, store);
            EXPECT_TRUE(outcome.completed());
            EXPECT_EQ(outcome.column_name(), "");
            ASSERT_EQ(store.calls().size(), kResultCount) << "nulls never stop the run";
            for (std::size_t n = 0; n < kResultCount; ++n) {
                const auto& call = store.calls()[n];
                EXPECT_EQ(call.row, 1);
                EXPECT_EQ(call.column, result_column_names[n]);
                EXPECT_TRUE(call.value == days_of(set->equations[n / 3], given, int(n % 3) + 1))
                    << call.column;
            }
        }
    }
}

TEST(ModelRun, FailedStoreEndsTheRun) {
    RecordingStore store("b1s1_3");
    const run_outcome outcome = run_model(steer_coefficients(), all_traits("0"), store);
    EXPECT_EQ(outcome.failure, model_failure::store);
    EXPECT_EQ(outcome.column_name(), "b1s1_3");
    ASSERT_EQ(store.calls().size(), 3u) << "no store after the failed one";
    EXPECT_EQ(store.calls()[0].value.toString(), "12");
    EXPECT_EQ(store.calls()[1].value.toString(), "18");
}

TEST(ModelRun, FailedArithmeticEndsTheRunBeforeTheCutIsStored) {
    // a quality grade so large that 4.97584 x a of b2s1 does not fit; b1s1 does not use a
    const trait_set t = with(all_traits("0"), 'a', "10000000000000000000000000000000000");
    RecordingStore store;
    const run_outcome outcome = run_model(steer_coefficients(), t, store);
    EXPECT_EQ(outcome.failure, model_failure::arithmetic);
    EXPECT_EQ(outcome.column_name(), "b2s1_1");
    ASSERT_EQ(store.calls().size(), 3u);
    EXPECT_EQ(store.calls()[2].column, "b1s1_3");
    EXPECT_EQ(store.calls()[2].value.toString(), "23");
}

TEST(ModelRun, FailedLevelTermEndsTheRunAtItsLevel) {
    // b1s1's sum with b = 1e33 fits at its five places; level 2 subtracts 11.30593 x 3.5 with six,
    // and the sum at six places does not fit: levels 1 and 3 alone would succeed
    const trait_set t = with(all_traits("0"), 'b', "1000000000000000000000000000000000");
    RecordingStore store;
    const run_outcome outcome = run_model(steer_coefficients(), t, store);
    EXPECT_EQ(outcome.failure, model_failure::arithmetic);
    EXPECT_EQ(outcome.column_name(), "b1s1_2");
    EXPECT_TRUE(store.calls().empty()) << "a cut is stored only after its three levels";
    Decimal days;
    EXPECT_EQ(aging_days(steer_coefficients().equations[0], t, 1, days), model_failure::none);
    EXPECT_EQ(aging_days(steer_coefficients().equations[0], t, 3, days), model_failure::none);
}

// The run reads the traits once, at its start: a store that changes them changes nothing.
TEST(ModelRun, TraitsAreCopiedAtEntry) {
    class MeddlingStore : public RecordingStore {
    public:
        explicit MeddlingStore(trait_set& traits) : m_traits(traits) {}
        bool setitem(long row, std::string_view column, const Decimal& value) override {
            m_traits = all_traits(nullptr);
            return RecordingStore::setitem(row, column, value);
        }

    private:
        trait_set& m_traits;
    };
    trait_set t = all_traits("0");
    MeddlingStore store(t);
    EXPECT_TRUE(run_model(steer_coefficients(), t, store).completed());
    ASSERT_EQ(store.calls().size(), kResultCount);
    EXPECT_EQ(store.calls().back().value.toString(),
              run_figures(steer_coefficients(), all_traits("0")).back());
}
