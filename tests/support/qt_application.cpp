#include "qt_application.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace vok::test {
namespace {

// The QApplication lives from the first test to the last and is destroyed before exit, so
// that the leak checker sees Qt's own caches freed.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ensure_qapplication(); }
    void TearDown() override { application().reset(); }

    static std::unique_ptr<QApplication>& application() {
        static std::unique_ptr<QApplication> app;
        return app;
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

void ensure_qapplication() {
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "vok_test";
    static char* argv[] = {name, nullptr};
    QtEnvironment::application() = std::make_unique<QApplication>(argc, argv);
}

void run_deferred_deletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vok::test
