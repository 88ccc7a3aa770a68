// The first OK with a high-score file as large as the game reads at all, as a damaged or
// foreign file may be: 50 MB of nothing but commas, or one field of 64 MiB of bytes that
// each decode to a three-byte letter. The game must still start at once and in little
// memory, and the next start must read what the first one saved. The counter peak_rss_MB
// is the process's peak resident memory after the runs (the benchmark's own few megabytes
// included).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>
#include <fstream>

#include "forms/hitliste.h"
#include "forms/start.h"
#include "forms/vexlo.h"
#include "highscores/lists.h"
#include "program/program.h"
#include "support/fake_services.h"

namespace {

namespace fs = std::filesystem;

// Written once, in pieces, so that the benchmark itself never holds the 50 MB.
const fs::path& commaFile() {
    static testing_support::TempDir dir;
    static const fs::path file = [] {
        const fs::path f = dir.path() / "commas.dat";
        std::ofstream out(f, std::ios::binary);
        const std::string chunk(1 << 20, ',');
        for (int k = 0; k < 50; ++k) out << chunk;
        return f;
    }();
    return file;
}

double peakResidentMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_FirstOkWith50MbOfCommas(benchmark::State& state) {
    const fs::path& source = commaFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto services = std::make_unique<testing_support::FakeServices>();
        fs::create_hard_link(source, services->dir.path() / "HITLISTE.DAT");
        state.ResumeTiming();

        auto program = std::make_unique<program::Program>(*services, texts::Edition::Norwegian);
        program->run();
        program->typeText(program->Start().Spiller_A, "Kari");
        program->click(program->Start().Command1);
        if (!program->VEXLO().visible() || !services->messages.empty())
            state.SkipWithError("the game did not start quietly");

        state.PauseTiming();
        program.reset();
        services.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(fs::file_size(source)) / (1 << 20);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_FirstOkWith50MbOfCommas)->Unit(benchmark::kMillisecond);

// One quoted field filling the largest file the game reads, of 0x80 bytes (the euro sign
// in the old code page).
const fs::path& hugeFieldFile() {
    static testing_support::TempDir dir;
    static const fs::path file = [] {
        const fs::path f = dir.path() / "field.dat";
        std::ofstream out(f, std::ios::binary);
        const std::string chunk(1 << 20, '\x80');
        out << '"';
        for (std::size_t k = 0; k < (highscores::MaxFileBytes >> 20); ++k)
            out.write(chunk.data(),
                      std::streamsize(k + 1 == (highscores::MaxFileBytes >> 20) ? chunk.size() - 2 : chunk.size()));
        out << '"';
        return f;
    }();
    return file;
}

void BM_FirstOkWithA64MibFieldThenTheNextStart(benchmark::State& state) {
    const fs::path& source = hugeFieldFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto services = std::make_unique<testing_support::FakeServices>();
        fs::copy_file(source, services->dir.path() / "HITLISTE.DAT");
        state.ResumeTiming();

        auto program = std::make_unique<program::Program>(*services, texts::Edition::Norwegian);
        program->run();
        program->typeText(program->Start().Spiller_A, "Kari");
        program->click(program->Start().Command1);
        if (!program->VEXLO().visible() || services->messages.size() != 1)
            state.SkipWithError("the game did not start with one message about the damage");

        state.PauseTiming();
        program->toolbarClick(program->VEXLO().Toolbar1.button("Avslutt"));
        program = std::make_unique<program::Program>(*services, texts::Edition::English);
        program->run();
        program->typeText(program->Start().Spiller_A, "Nils");
        program->click(program->Start().Command1);
        if (!program->VEXLO().visible() || services->messages.size() != 1)
            state.SkipWithError("the next start did not read what the first one saved");
        program.reset();
        services.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(fs::file_size(source)) / (1 << 20);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_FirstOkWithA64MibFieldThenTheNextStart)->Unit(benchmark::kMillisecond);

// "Lukk" saving the lists, with the folder free and with its lock held for good by another
// program (a game that hangs in its save): the window must not wait much longer than the
// save itself either way. The argument says whether the lock is held.
void BM_SaveWithTheFolderLockFreeOrHeldForGood(benchmark::State& state) {
    testing_support::FakeServices services;
    services.dir.write("HITLISTE.DAT", "");
    program::Program program(services, texts::Edition::Norwegian);
    program.run();
    program.typeText(program.Start().Spiller_A, "Kari");
    program.click(program.Start().Command1);
    // Held as another program holds it: through a descriptor of its own.
    const int held = state.range(0) ? ::open(services.dir.path().c_str(), O_RDONLY | O_DIRECTORY) : -1;
    if (state.range(0) && (held < 0 || ::flock(held, LOCK_EX) != 0)) state.SkipWithError("could not hold the lock");
    for (auto _ : state) program.HitListe().Command1.setValue(true);
    if (held >= 0) ::close(held);
    if (!services.messages.empty()) state.SkipWithError("the save told of something");
}
BENCHMARK(BM_SaveWithTheFolderLockFreeOrHeldForGood)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
