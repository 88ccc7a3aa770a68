// How long the game takes from its start to its windows, side by side with an empty Qt
// window in the same run: each round starts this program once as an empty window and once
// as the game, by turns, and times each from the start of the process to its window drawn.
// The game runs as the real program does (its desktop services, its sound output, a
// high-score file in a folder of its own); OK in the setup dialog is pressed the moment the
// dialog is drawn. Prints the medians and how many times the empty window's they are.
// Run as: QT_QPA_PLATFORM=offscreen build/start_timing [rounds] [nb|en]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/start.h"
#include "forms/vexlo.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "platform/sound/desktop_sound.h"
#include "program/dates.h"
#include "program/program.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Tells the parent that a window is drawn: one line on the standard output.
void report(const char* what) {
    std::printf("%s\n", what);
    std::fflush(stdout);
}

// Qt's offscreen platform says this at every window the game brings to the front, twice a
// round before the figures; any other message of Qt's is still shown.
QtMessageHandler qtHandler = nullptr;
void withoutRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support raise()")) return;
    qtHandler(type, context, message);
}

void drawn(QWidget* window, const char* what) {
    window->repaint();
    report(what);
}

int emptyWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(400, 300);
    window.show();
    drawn(&window, "window");
    return 0;
}

QWidget* windowOf(platform::Form& form) { return dynamic_cast<platform::qt::QtView&>(*form.view()).window(); }

// As the program's own main(), in a folder with a high-score file of today and the sounds.
int gameWindows(int argc, char** argv, texts::Edition edition) {
    qtHandler = qInstallMessageHandler(withoutRaiseNotice);
    QApplication app(argc, argv);
    QApplication::setApplicationName(edition == texts::Edition::English ? "PlentaVexloE" : "PlentaVexlo");
    platform::sound::DesktopSound sound(edition == texts::Edition::English ? "PlentaVexloE" : "PlentaVexlo");
    platform::qt::QtServices services(sound);
    if (edition == texts::Edition::English)
        services.setButtonTexts("OK", "Yes", "No");
    else
        services.setButtonTexts("OK", "Ja", "Nei");
    program::Program program(services, edition);
    {
        std::ofstream file("HITLISTE.DAT", std::ios::binary);
        for (int field = 1; field <= 52; ++field)
            file << (field > 1 ? "," : "") << '"'
                 << (field == 31   ? "Lyd"
                     : field == 52 ? program::todayText(program)
                                   : "")
                 << '"';
        file << "\r\n";
    }
    platform::qt::install(program);
    program.run();
    forms::StartForm& start = program.Start();
    drawn(windowOf(start), "setup");
    program.typeText(start.Spiller_A, "Kari");
    program.click(start.Command1);
    if (!program.vexloExists() || !program.VEXLO().visible()) {
        std::fprintf(stderr, "the main window did not open\n");
        return 1;
    }
    drawn(windowOf(program.VEXLO()), "main");
    return 0;
}

// A child in the given role; the times at which it reports its windows, in milliseconds
// from its start. Empty when it failed.
std::vector<double> run(const std::string& role, const fs::path& folder, const char* edition) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::string self = fs::read_symlink("/proc/self/exe");
    std::string roleArg = "--" + role;
    char* args[] = {self.data(), roleArg.data(), const_cast<char*>(edition), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::vector<double> times;
    if (spawned) {
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1) {
            if (c != '\n') {
                line += c;
                continue;
            }
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            line.clear();
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) times.clear();
    }
    close(out[0]);
    return times;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int measure(int rounds, const char* edition) {
    char pattern[] = "/tmp/plenta-timing-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path folder = pattern;
    // The sounds and the cursor lie beside the executable, as the build writes them.
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* file : {"Pop.WAV", "Terning.WAV", "Applaus.WAV", "FACE03.ICO"}) {
        std::error_code ignored;
        fs::copy_file(built / file, folder / file, ignored);
    }
    std::vector<double> empty, setup, main;
    bool failed = false;
    for (int i = 0; i < rounds && !failed; ++i) {
        const std::vector<double> e = run("empty", folder, edition);
        const std::vector<double> g = run("game", folder, edition);
        failed = e.size() != 1 || g.size() != 2;
        if (failed) break;
        empty.push_back(e[0]);
        setup.push_back(g[0]);
        main.push_back(g[1]);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (failed) {
        std::fprintf(stderr, "a child failed\n");
        return 1;
    }
    const double base = median(empty);
    std::printf("%d rounds, medians from the start of the process:\n", rounds);
    std::printf("  empty Qt window             %6.1f ms\n", base);
    std::printf("  setup dialog                %6.1f ms  %.2fx\n", median(setup), median(setup) / base);
    std::printf("  main window after OK        %6.1f ms  %.2fx\n", median(main), median(main) / base);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* edition = argc > 2 ? argv[2] : "nb";
    const texts::Edition e = std::strcmp(edition, "en") == 0 ? texts::Edition::English : texts::Edition::Norwegian;
    if (argc > 1 && std::strcmp(argv[1], "--empty") == 0) return emptyWindow(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--game") == 0) return gameWindows(argc, argv, e);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    return measure(rounds, edition);
}
