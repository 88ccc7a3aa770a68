#pragma once
// A whole program on fake services: a fixed clock, scripted dice and message boxes, a
// temporary current directory. Tests drive it as a player would, through the dispatcher.
#include <gtest/gtest.h>

#include "forms/hitliste.h"
#include "forms/splash.h"
#include "forms/start.h"
#include "forms/vexlo.h"
#include "program/program.h"
#include "support/fake_services.h"

namespace testing_support {

class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(texts::Edition edition = texts::Edition::Norwegian) : program(services, edition) {}

    FakeServices services;
    program::Program program;

    forms::StartForm& start() { return program.Start(); }
    forms::VexloForm& vexlo() { return program.VEXLO(); }
    forms::HitListeForm& hitListe() { return program.HitListe(); }

    // The program as the platform starts it: the setup dialog alone.
    void launch() { program.run(); }
};

}  // namespace testing_support
