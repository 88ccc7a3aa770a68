#pragma once
// A sound server of the test's own, PulseAudio or PipeWire with its PulseAudio service,
// with a null sink "plenta" whose monitor a recorder listens to: what the game's sound
// output sends to it can be heard and measured. The server lives in a
// temporary directory and is stopped with its owner, or with the test process if that dies first.
#include <pulse/error.h>
#include <pulse/pulseaudio.h>
#include <pulse/simple.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/fake_services.h"

namespace testing_support {

// Starts a server program with the given environment, its output appended to `logPath`,
// ended with this process. Returns its pid, or -1 with `why` saying what went wrong; a
// failed exec reports its errno through a pipe that a good one closes unwritten.
inline pid_t spawnServer(std::vector<std::string> args, std::vector<std::string> env, const std::string& logPath,
                         std::string& why) {
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        why = "no pipe to start " + args[0];
        return -1;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (log >= 0) {
            ::dup2(log, 1);
            ::dup2(log, 2);
        }
        ::execvpe(argv[0], argv.data(), envp.data());
        const int error = errno;
        [[maybe_unused]] auto n = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int error = 0;
    const bool execFailed = ::read(report[0], &error, sizeof error) == sizeof error;
    ::close(report[0]);
    if (pid < 0 || execFailed) {
        why = "cannot run " + args[0] + ": " + std::strerror(pid < 0 ? errno : error);
        if (pid > 0) ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

using SteadyTime = std::chrono::steady_clock::time_point;

// A server that takes the connection and never answers, as a hung one does, on the given
// socket.
struct MuteServer {
    explicit MuteServer(const std::filesystem::path& socket) : address("unix:" + socket.string()) {
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 4);
    }
    ~MuteServer() { ::close(fd); }
    MuteServer(const MuteServer&) = delete;
    MuteServer& operator=(const MuteServer&) = delete;
    int fd = -1;
    std::string address;
};

// Whether a client can record the monitor of the sink "plenta".
inline bool monitorAnswers(const std::string& server) {
    // A small fragment, as the recorder's: with the default one the sink would run two
    // seconds ahead of the clock from here on.
    const pa_sample_spec spec{PA_SAMPLE_S16LE, 8000, 1};
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    attr.fragsize = 80;
    int error = 0;
    pa_simple* probe = pa_simple_new(server.c_str(), "probe", PA_STREAM_RECORD, "plenta.monitor", "probe", &spec,
                                     nullptr, &attr, &error);
    if (probe) pa_simple_free(probe);
    return probe != nullptr;
}

class PrivatePulseServer {
public:
    PrivatePulseServer() {
        socket_ = (dir_.path() / "native").string();
        if (start()) waitUntilItAnswers();
    }
    // Its address known, but not started before startAgain(): a desktop whose sound
    // service starts after the game.
    struct Later {};
    explicit PrivatePulseServer(Later) : socket_((dir_.path() / "native").string()) {}
    ~PrivatePulseServer() { stop(); }
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    bool running() const { return why_.empty(); }
    // The server gone at once, as when it crashes or is killed.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // A new server on the same socket, as when a desktop restarts its sound service.
    bool startAgain() {
        kill();
        return start() && waitUntilItAnswers();
    }
    // Stopped and let go on, as a debugger or a suspended session does.
    void pause() const { ::kill(pid_, SIGSTOP); }
    void resume() const { ::kill(pid_, SIGCONT); }
    const std::string& whyNot() const { return why_; }
    std::string server() const { return "unix:" + socket_; }
    std::string log() const { return dir_.read("server.log"); }

private:
    bool start() {
        const std::string root = dir_.path().string();
        std::vector<std::string> args = {"pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no",
                                         "--exit-idle-time=-1", "--realtime=yes", "--high-priority=yes",
                                         "--log-target=stderr", "--log-level=info",
                                         "--load=module-null-sink sink_name=plenta rate=44100 channels=2 norewinds=1",
                                         // A second sink to move to, at another rate. Both
                                         // without rewinds: a sink's monitor misses what the
                                         // sink renders again after a rewind, the first
                                         // milliseconds of a sound that starts at once.
                                         "--load=module-null-sink sink_name=headset rate=48000 channels=2 norewinds=1",
                                         // A sink as a sound card's, with rewinds.
                                         "--load=module-null-sink sink_name=speakers rate=44100 channels=2",
                                         "--load=module-suspend-on-idle timeout=1",
                                         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_};
        // Its state and runtime files in the test's directory, away from any server of the
        // user's.
        std::vector<std::string> env = {"HOME=" + root, "XDG_RUNTIME_DIR=" + root,
                                        "PULSE_RUNTIME_PATH=" + root + "/runtime",
                                        "XDG_CONFIG_HOME=" + root + "/config", "PULSE_STATE_PATH=" + root + "/state"};
        for (char** e = environ; *e; ++e) {
            const std::string var = *e;
            const std::string key = var.substr(0, var.find('='));
            if (key != "HOME" && key.rfind("XDG_", 0) != 0 && key.rfind("PULSE_", 0) != 0) env.push_back(var);
        }
        // A server started again appends to the log of the one before.
        pid_ = spawnServer(args, env, root + "/server.log", why_);
        return pid_ > 0;
    }

    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limit) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
    }

    std::string lastLogLine() const {
        std::istringstream in(log());
        std::string line, last = "(no log)";
        while (std::getline(in, line))
            if (!line.empty()) last = line;
        return last;
    }

    bool waitUntilItAnswers() {
        // The server is up once a client can reach the sink's monitor.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limit) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                why_ = "pulseaudio stopped at start: " + lastLogLine();
                return false;
            }
            if (monitorAnswers(server())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        why_ = "pulseaudio did not answer within 10 s: " + lastLogLine();
        stop();
        return false;
    }

    TempDir dir_;
    std::string socket_;
    pid_t pid_ = -1;
    std::string why_;
};

// Records the sink's monitor, mono at the game's sound rate, from construction until
// stop(). Where each sample was heard in time is known to a few milliseconds: the
// earliest moment a block could have been handed over bounds the time of the first one.
class MonitorRecorder {
public:
    static constexpr int kRate = 22050;

    explicit MonitorRecorder(const std::string& server, const char* source = "plenta.monitor") {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        attr.fragsize = std::uint32_t(kBlock * 2);
        int error = 0;
        stream_ = pa_simple_new(server.c_str(), "plenta-test", PA_STREAM_RECORD, source, "monitor", &spec, nullptr,
                                &attr, &error);
        if (!stream_) {
            why_ = pa_strerror(error);
            return;
        }
        thread_ = std::thread([this] { run(); });
    }
    ~MonitorRecorder() {
        stop();
        if (stream_) pa_simple_free(stream_);
    }

    bool recording() const { return stream_ != nullptr; }
    const std::string& whyNot() const { return why_; }

    // Waits until the monitor delivers: a sink that ran ahead of the clock before the
    // recorder came first plays out what it rendered, and the recording starts after.
    // Waits until the monitor delivers, and then for it to settle: the sink hands over
    // what it rendered ahead before the recorder came, and renegotiates its pace with
    // the streams for a moment. The time of the recording is told only by the blocks
    // handed over after that.
    bool waitForSound(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        auto delivered = [this, until](long samples) {
            while (std::chrono::steady_clock::now() < until) {
                if (delivered_ >= samples) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return false;
        };
        if (!delivered(kRate)) return false;
        timeFrom_ = delivered_.load();
        return delivered(timeFrom_ + kRate / 2);
    }

    void stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
    }

    // After stop(): the samples, and where they lie in time. The sink's clock and the
    // steady clock drift apart a little, so each moment is placed by the blocks handed
    // over around it.
    const std::vector<std::int16_t>& samples() const { return samples_; }
    long indexAt(SteadyTime t) const { return long(std::llround((seconds(t) - startNear(seconds(t))) * kRate)); }
    double secondsAt(long index) const {
        const double rough = startNear(-1) + double(index) / kRate;
        return startNear(rough) + double(index) / kRate;
    }
    static double seconds(SteadyTime t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }

private:
    static constexpr int kBlock = kRate / 100;  // 10 ms

    void run() {
        std::vector<std::int16_t> block(kBlock);
        while (!stopping_) {
            int error = 0;
            if (pa_simple_read(stream_, block.data(), block.size() * 2, &error) < 0) break;
            const double now = seconds(std::chrono::steady_clock::now());
            samples_.insert(samples_.end(), block.begin(), block.end());
            delivered_ = long(samples_.size());
            // No sample is handed over before it was made: the earliest of these bounds
            // the moment of the first sample.
            if (timeFrom_ >= 0 && long(samples_.size()) > timeFrom_)
                starts_.push_back({now, now - double(samples_.size()) / kRate});
        }
    }

    // The moment of the first sample as the blocks handed over within 0.3 s of the
    // given moment tell it (all blocks for a moment below zero). Nearly every block comes
    // a little late, now and then one comes early: a low share of them, not the very
    // lowest, tells the moment. Only blocks close by are asked: on a busy machine the
    // recording's clock slips now and then against the steady clock.
    double startNear(double at) const {
        std::vector<double> near, all;
        for (const auto& [when, start] : starts_) {
            all.push_back(start);
            if (at < 0 || std::abs(when - at) < 0.3) near.push_back(start);
        }
        std::vector<double>& use = near.size() >= 20 ? near : all;
        if (use.empty()) return 0;
        const auto tenth = use.begin() + std::ptrdiff_t(use.size() / 10);
        std::nth_element(use.begin(), tenth, use.end());
        return *tenth;
    }

    struct Handover {
        double when, start;
    };

    pa_simple* stream_ = nullptr;
    std::string why_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<long> delivered_{0};
    std::atomic<long> timeFrom_{-1};
    std::vector<std::int16_t> samples_;
    std::vector<Handover> starts_;
};

// Asks a server what a desktop's sound settings show: the state of a sink, the streams
// that play. Each question is a connection of its own, answered before it returns.
class ServerQuestions {
public:
    explicit ServerQuestions(std::string server) : server_(std::move(server)) {}

    // "RUNNING", "IDLE", "SUSPENDED", or "" when the server does not answer.
    std::string sinkState(const std::string& sink) const {
        struct Answer {
            std::string state;
            bool done = false;
        } a;
        ask(a.done, [&](pa_context* c) {
            return pa_context_get_sink_info_by_name(
                c, sink.c_str(),
                [](pa_context*, const pa_sink_info* info, int eol, void* answer) {
                    auto& to = *static_cast<Answer*>(answer);
                    if (eol)
                        to.done = true;
                    else if (info)
                        to.state = info->state == PA_SINK_RUNNING     ? "RUNNING"
                                   : info->state == PA_SINK_IDLE      ? "IDLE"
                                   : info->state == PA_SINK_SUSPENDED ? "SUSPENDED"
                                                                      : "OTHER";
                },
                &a);
        });
        return a.state;
    }

    // How many streams play into sinks, and how many of them are corked; -1 each when
    // the server does not answer.
    std::pair<int, int> streamsAndCorked() const {
        struct Answer {
            int streams = 0, corked = 0;
            bool done = false;
        } a;
        ask(a.done, [&](pa_context* c) {
            return pa_context_get_sink_input_info_list(
                c,
                [](pa_context*, const pa_sink_input_info* info, int eol, void* answer) {
                    auto& to = *static_cast<Answer*>(answer);
                    if (eol)
                        to.done = true;
                    else if (info) {
                        ++to.streams;
                        if (info->corked) ++to.corked;
                    }
                },
                &a);
        });
        return a.done ? std::pair{a.streams, a.corked} : std::pair{-1, -1};
    }

    // The sink that streams play into unless they name one; streams that named none move
    // there, as when a headset is plugged in.
    bool setDefaultSink(const std::string& sink) const {
        struct Answer {
            bool ok = false, done = false;
        } a;
        ask(a.done, [&](pa_context* c) {
            return pa_context_set_default_sink(
                c, sink.c_str(),
                [](pa_context*, int success, void* answer) {
                    auto& to = *static_cast<Answer*>(answer);
                    to.ok = success;
                    to.done = true;
                },
                &a);
        });
        return a.ok;
    }

    std::string defaultSink() const {
        struct Answer {
            std::string sink;
            bool done = false;
        } a;
        ask(a.done, [&](pa_context* c) {
            return pa_context_get_server_info(
                c,
                [](pa_context*, const pa_server_info* info, void* answer) {
                    auto& to = *static_cast<Answer*>(answer);
                    if (info && info->default_sink_name) to.sink = info->default_sink_name;
                    to.done = true;
                },
                &a);
        });
        return a.sink;
    }

    bool loadModule(const std::string& name, const std::string& arguments) const {
        struct Answer {
            bool ok = false, done = false;
        } a;
        ask(a.done, [&](pa_context* c) {
            return pa_context_load_module(
                c, name.c_str(), arguments.c_str(),
                [](pa_context*, std::uint32_t index, void* answer) {
                    auto& to = *static_cast<Answer*>(answer);
                    to.ok = index != PA_INVALID_INDEX;
                    to.done = true;
                },
                &a);
        });
        return a.ok;
    }

private:
    // `question` starts an operation on a ready context whose callback sets `done`.
    template <typename Question>
    void ask(const bool& done, Question question) const {
        pa_mainloop* loop = pa_mainloop_new();
        pa_context* c = pa_context_new(pa_mainloop_get_api(loop), "plenta-test-questions");
        pa_operation* o = nullptr;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        if (pa_context_connect(c, server_.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            while (!done && std::chrono::steady_clock::now() < limit) {
                const pa_context_state_t state = pa_context_get_state(c);
                if (!PA_CONTEXT_IS_GOOD(state)) break;
                if (state == PA_CONTEXT_READY && !o && !(o = question(c))) break;
                pa_mainloop_iterate(loop, 0, nullptr);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        if (o) {
            pa_operation_cancel(o);
            pa_operation_unref(o);
        }
        pa_context_disconnect(c);
        pa_context_unref(c);
        pa_mainloop_free(loop);
    }

    std::string server_;
};

// PipeWire, its PulseAudio service and WirePlumber, on a D-Bus session bus of their own,
// with the null sink made through the PulseAudio service, as the default sink.
class PrivatePipeWireServer {
public:
    PrivatePipeWireServer() {
        const std::string root = dir_.path().string();
        env_ = {"HOME=" + root,
                "XDG_RUNTIME_DIR=" + root,
                "XDG_CONFIG_HOME=" + root + "/config",
                "XDG_STATE_HOME=" + root + "/state",
                "XDG_DATA_HOME=" + root + "/data",
                "DBUS_SESSION_BUS_ADDRESS=unix:path=" + root + "/bus"};
        for (char** e = environ; *e; ++e) {
            const std::string var = *e;
            const std::string key = var.substr(0, var.find('='));
            if (key != "HOME" && key.rfind("XDG_", 0) != 0 && key.rfind("PULSE_", 0) != 0 &&
                key.rfind("DBUS_", 0) != 0 && key.rfind("PIPEWIRE_", 0) != 0)
                env_.push_back(var);
        }
        if (!run({"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + root + "/bus"}) ||
            !waitFor(root + "/bus") || !run({"pipewire"}) || !waitFor(root + "/pipewire-0") || !run({"wireplumber"}) ||
            !run({"pipewire-pulse"}) || !waitFor(root + "/pulse/native"))
            return;
        const ServerQuestions ask(server());
        if (!ask.loadModule("module-null-sink", "sink_name=plenta rate=48000 channels=2")) {
            fail("the PulseAudio service made no null sink");
            return;
        }
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limit) {
            if (ask.setDefaultSink("plenta") && ask.defaultSink() == "plenta" && monitorAnswers(server())) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        fail("the null sink did not become the default within 10 s");
    }
    ~PrivatePipeWireServer() {
        for (auto pid = pids_.rbegin(); pid != pids_.rend(); ++pid) {
            ::kill(*pid, SIGTERM);
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (::waitpid(*pid, nullptr, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > limit) {
                    ::kill(*pid, SIGKILL);
                    ::waitpid(*pid, nullptr, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
    PrivatePipeWireServer(const PrivatePipeWireServer&) = delete;
    PrivatePipeWireServer& operator=(const PrivatePipeWireServer&) = delete;

    bool running() const { return why_.empty(); }
    const std::string& whyNot() const { return why_; }
    std::string server() const { return "unix:" + (dir_.path() / "pulse" / "native").string(); }
    std::string log() const { return dir_.read("server.log"); }

private:
    bool run(std::vector<std::string> args) {
        std::string why;
        const pid_t pid = spawnServer(args, env_, (dir_.path() / "server.log").string(), why);
        if (pid < 0) return fail(why);
        pids_.push_back(pid);
        return true;
    }

    bool waitFor(const std::string& socket) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limit) {
            std::error_code ec;
            if (std::filesystem::exists(socket, ec)) return true;
            for (pid_t pid : pids_)
                if (::waitpid(pid, nullptr, WNOHANG) == pid) return fail("a server stopped at start");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return fail(socket + " did not appear within 10 s");
    }

    bool fail(const std::string& why) {
        why_ = why;
        return false;
    }

    TempDir dir_;
    std::vector<std::string> env_;
    std::vector<pid_t> pids_;
    std::string why_;
};

}  // namespace testing_support
