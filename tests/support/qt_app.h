#pragma once
// The one QApplication of the offscreen Qt tests, made by the first test that needs it
// and kept for the rest of the run (Qt allows one per process).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace testing_support {

// A game that ends asks the event loop to exit. With no loop running, Qt keeps that as a
// pending exit that makes the next loop return at once, whichever later test runs it.
// Each test ends by letting a loop of its own take it, so no test depends on the order.
class PendingExitTaker : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

inline QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "plenta_qt_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        new QApplication(argc, argv);
        testing::UnitTest::GetInstance()->listeners().Append(new PendingExitTaker);
    }
    return *static_cast<QApplication*>(QApplication::instance());
}

}  // namespace testing_support
