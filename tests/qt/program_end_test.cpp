// Ending the program leaves the real event loop, whichever window is still open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "forms/start.h"
#include "platform/qt/qt_view.h"
#include "program/program.h"
#include "support/fake_services.h"
#include "support/qt_app.h"

TEST(ProgramEnd, CancelBeforeAnyGameLeavesTheEventLoop) {
    testing_support::qtApplication();
    testing_support::FakeServices services;
    program::Program program(services, texts::Edition::Norwegian);
    platform::qt::install(program);
    program.run();
    QTimer::singleShot(0, [&] { program.click(program.Start().Command2); });
    // Should the end not reach the loop, this stops the test rather than hanging it. It
    // goes with the test, so it cannot end a later test's loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(program.hitListeExists()) << "the lists were read";
    EXPECT_FALSE(services.dir.exists("HITLISTE.DAT")) << "and nothing was written";
}
