#pragma once

namespace vok::test {

// Creates the QApplication of the test executable (before the first test, or on first use);
// it is destroyed after the last test.
void ensure_qapplication();

// Runs the deferred deletes of closed windows.
void run_deferred_deletes();

} // namespace vok::test
