#pragma once
// The one QApplication of the offscreen Qt tests, made by the first test that needs it
// and kept for the rest of the run (Qt allows one per process).
#include <QApplication>

namespace testing_support {

inline QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "plenta_qt_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *static_cast<QApplication*>(QApplication::instance());
}

}  // namespace testing_support
