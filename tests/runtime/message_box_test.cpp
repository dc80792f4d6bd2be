/*
 * Catches message boxes through a recorder or a hook and checks the title, text and icon that
 * messagebox() and runtime_error() pass on.
 */
#include "runtime/app/runtime_error.h"
#include "runtime/app/runtime_texts.h"
#include "runtime/ui/message_box.h"

#include <gtest/gtest.h>

using namespace vok;

TEST(MessageBox, RecorderTakesEveryBoxAndReleasesTheHook) {
    {
        MessageBoxRecorder recorder;
        messagebox("인쇄오류", "인쇄할 자료가 없습니다.", MessageIcon::Exclamation);
        messagebox("Database Error!", "disk I/O error");
        ASSERT_EQ(recorder.records().size(), 2u);
        EXPECT_EQ(recorder.records()[0].title, "인쇄오류");
        EXPECT_EQ(recorder.records()[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(recorder.records()[1].text, "disk I/O error");
        EXPECT_EQ(recorder.records()[1].icon, MessageIcon::Information);
    }
    // The recorder is gone here, so a newly set hook must see the next box.
    int seen = 0;
    set_message_box_hook([&](const MessageRecord&) { ++seen; });
    messagebox("t", "x");
    // The lambda refers to the local seen, so the hook has to be cleared before the test returns.
    set_message_box_hook(nullptr);
    EXPECT_EQ(seen, 1);
}

TEST(MessageBox, RuntimeErrorIsAStopBoxThatNamesTheScript) {
    RuntimeTexts texts;
    texts.runtimeErrorTitle = "실행 오류";
    // %1 takes the message and %2.%3 the two names, here w_step_2.f_simul_1.
    texts.runtimeErrorText = "%1\n\n위치: %2.%3\n이 작업은 중단되었습니다.";
    set_runtime_texts(texts);
    MessageBoxRecorder recorder;
    runtime_error("w_step_2", "f_simul_1", "계산 결과가 너무 큽니다.");
    ASSERT_EQ(recorder.records().size(), 1u);
    EXPECT_EQ(recorder.records()[0].title, "실행 오류");
    EXPECT_TRUE(recorder.records()[0].text.startsWith("계산 결과가 너무 큽니다.\n"));
    EXPECT_TRUE(recorder.records()[0].text.contains("w_step_2.f_simul_1"));
    EXPECT_EQ(recorder.records()[0].icon, MessageIcon::StopSign);
}
