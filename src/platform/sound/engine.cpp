// The players, and the output's one thread that finds and tends the output.
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/sound/desktop_sound.h"
#include "platform/sound/output.h"

namespace platform::sound {

namespace {

using namespace std::chrono_literals;

// Waits between two tries of a server that has gone away: the first play after it went
// tries at once, later ones back off up to the last step.
constexpr Clock::duration kFirstBackOff = 250ms;
constexpr Clock::duration kLastBackOff = 2s;
// While the card plays, a server is looked for at every play; one that keeps its answer
// waiting longer than this is not waited for, and the play goes to the card.
constexpr Clock::duration kServerAnswerBesideCard = 50ms;

}  // namespace

class DesktopSound::Engine {
public:
    explicit Engine(std::string name) : name_(std::move(name)) {}

    ~Engine() {
        {
            std::lock_guard lock(wakeMutex_);
            stopping_ = true;
        }
        wakeCv_.notify_all();
        if (worker_.joinable()) worker_.join();
        std::lock_guard lock(mutex_);
        players_.clear();
        backend_.reset();
    }

    void open(const void* player, const std::filesystem::path& file) {
        std::lock_guard lock(mutex_);
        players_.erase(player);
        Player& p = players_[player];
        p.file = file;
        switch (device_) {
        case Device::NotAsked: startWorker(); break;
        case Device::Ready: load(p); break;
        case Device::Opening:  // loaded with the others once the output is there
        case Device::Missing: break;
        }
    }

    void play(const void* player) {
        const Clock::time_point now = Clock::now();
        std::lock_guard lock(mutex_);
        auto it = players_.find(player);
        if (it == players_.end()) return;
        Player& p = it->second;
        const Clock::time_point latest = latestStart(now);
        switch (device_) {
        case Device::Ready:
            if (!p.sound) break;
            if (backend_->isPulse()) {
                if (p.sound->play(latest)) wake();
                break;
            }
            // On the card, a server that came since the start is asked first: it takes
            // the sound.
            device_ = Device::Opening;
            wake();
            p.asked = latest;
            break;
        case Device::Missing:
            if (now < nextTry_ || !worker_.joinable()) break;
            device_ = Device::Opening;
            wake();
            [[fallthrough]];
        case Device::Opening: p.asked = latest; break;
        case Device::NotAsked: break;
        }
    }

    void close(const void* player) {
        std::lock_guard lock(mutex_);
        players_.erase(player);
    }

    bool waitForDevice(std::chrono::milliseconds limit) {
        const auto until = Clock::now() + limit;
        std::unique_lock lock(mutex_);
        answered_.wait_until(lock, until, [this] { return device_ != Device::Opening; });
        auto settled = [this] {
            return std::all_of(players_.begin(), players_.end(),
                               [](const auto& p) { return !p.second.sound || p.second.sound->settled(); });
        };
        while (device_ == Device::Ready && !settled() && Clock::now() < until) {
            lock.unlock();
            std::this_thread::sleep_for(5ms);
            lock.lock();
        }
        return device_ == Device::Ready;
    }

private:
    enum class Device { NotAsked, Opening, Ready, Missing };
    struct Player {
        std::filesystem::path file;
        std::unique_ptr<Sound> sound;
        std::optional<Clock::time_point> asked;  // by when a play waiting for the output must start
    };

    // With the owner's lock held: by when a play asked now must start. The sounds asked
    // as the output first opens, the program's start, wait longer for a server slow to
    // answer; a later play that waits as long would no longer go with the click.
    Clock::time_point latestStart(Clock::time_point now) const {
        const bool atStart = device_ == Device::Opening && !foundOnce_ && now - firstOpen_ <= kLatestStart;
        return now + kLatestStart + (atStart ? kSlowServerAtStart : Clock::duration::zero());
    }

    // With the owner's lock held.
    void startWorker() {
        try {
            worker_ = std::thread([this] { run(); });
            device_ = Device::Opening;
            firstOpen_ = Clock::now();
        } catch (const std::system_error& e) {
            device_ = Device::Missing;
            std::fprintf(stderr, "%s: no sound (cannot start a thread: %s), playing without sound.\n", name_.c_str(),
                         e.what());
            silent_ = true;
        }
    }

    // Wakes the output's thread; from any thread, with any lock held.
    void wake() {
        {
            std::lock_guard lock(wakeMutex_);
            woken_ = true;
        }
        wakeCv_.notify_one();
    }

    // On the output's thread: false once the owner goes.
    bool sleepUntil(Clock::time_point until) {
        std::unique_lock lock(wakeMutex_);
        wakeCv_.wait_until(lock, until, [this] { return woken_ || stopping_; });
        woken_ = false;
        return !stopping_;
    }

    void run() {
        Clock::time_point until = Clock::now();
        for (;;) {
            if (!sleepUntil(until)) return;
            bool connect = false;
            {
                std::lock_guard lock(mutex_);
                connect = device_ == Device::Opening;
                if (device_ == Device::Ready && backend_->lost()) goneAway();
            }
            if (connect) {
                if (!connectDevice()) return;
                until = Clock::now();
                continue;
            }
            // Only this thread changes the backend: it needs no lock to use it.
            until = backend_ ? backend_->tend() : Clock::now() + kForever;
        }
    }

    // On the output's thread: the server first, the mixer where no server has answered
    // yet. On the mixer, the server is asked again at every play, as a desktop may start
    // its server after the game: once it answers, it takes the sounds and the card is let
    // go, so that the server can have it. False once the owner goes.
    bool connectDevice() {
        bool mayMix = false, onCard = false;
        {
            std::lock_guard lock(mutex_);
            mayMix = !hadPulse_;
            onCard = backend_ != nullptr;
        }
        std::unique_ptr<Backend> found;
        if (auto pulse = startPulse(name_, [this] { wake(); })) {
            const Clock::time_point until = Clock::now() + (onCard ? kServerAnswerBesideCard : kForever);
            PulseStart::State state;
            while ((state = pulse->state()) == PulseStart::State::Connecting && Clock::now() < until)
                if (!sleepUntil(until)) return false;
            if (state == PulseStart::State::Ready) found = pulse->take();
        }
        if (!found && mayMix && !onCard) found = openMixer(name_);

        std::unique_ptr<Backend> card;  // let go after the owner's lock: closing takes a moment
        std::lock_guard lock(mutex_);
        const Clock::time_point now = Clock::now();
        if (found) {
            if (backend_) {
                for (auto& [player, p] : players_) p.sound.reset();
                card = std::move(backend_);
            }
            backend_ = std::move(found);
            hadPulse_ = hadPulse_ || backend_->isPulse();
            foundOnce_ = true;
            device_ = Device::Ready;
            backOff_ = kFirstBackOff;
            if (silent_ || card) std::fprintf(stderr, "%s: sound output found, playing with sound.\n", name_.c_str());
            silent_ = false;
            for (auto& [player, p] : players_) {
                load(p);
                if (p.sound && p.asked) p.sound->play(*p.asked);
                p.asked.reset();
            }
        } else if (backend_) {
            device_ = Device::Ready;
            for (auto& [player, p] : players_) {
                if (!p.sound) load(p);
                if (p.sound && p.asked) p.sound->play(*p.asked);
                p.asked.reset();
            }
        } else {
            device_ = Device::Missing;
            nextTry_ = now + backOff_;
            backOff_ = std::min(backOff_ * 2, kLastBackOff);
            if (!silent_) std::fprintf(stderr, "%s: no sound device found, playing without sound.\n", name_.c_str());
            silent_ = true;
            for (auto& [player, p] : players_) p.asked.reset();
        }
        answered_.notify_all();
        return true;
    }

    // With the owner's lock held: the server went away; the next play looks for it again.
    void goneAway() {
        for (auto& [player, p] : players_) p.sound.reset();
        backend_.reset();
        device_ = Device::Missing;
        nextTry_ = Clock::now();
        backOff_ = kFirstBackOff;
        std::fprintf(stderr, "%s: the sound server went away, playing on without sound.\n", name_.c_str());
        silent_ = true;
    }

    // With the owner's lock held and the output ready.
    void load(Player& p) {
        std::error_code ec;
        std::string trouble = "is missing";
        if (std::filesystem::is_regular_file(p.file, ec)) p.sound = backend_->load(p.file, trouble);
        if (!p.sound && reported_.insert(p.file).second)
            std::fprintf(stderr, "%s: the sound file %s %s, playing on without it.\n", name_.c_str(), p.file.c_str(),
                         trouble.c_str());
    }

    const std::string name_;

    std::mutex mutex_;  // the owner's lock: everything below, up to the wake-up's own
    std::condition_variable answered_;
    Device device_ = Device::NotAsked;
    Clock::time_point firstOpen_;
    std::unique_ptr<Backend> backend_;
    std::unordered_map<const void*, Player> players_;
    std::set<std::filesystem::path> reported_;  // each file's trouble is told once
    bool hadPulse_ = false;                     // once a server answered, only a server is looked for again
    bool silent_ = false;                       // a line said the game plays without sound
    bool foundOnce_ = false;                    // an output was found since the start
    Clock::time_point nextTry_;
    Clock::duration backOff_ = kFirstBackOff;

    // The output's thread sleeps on this one, which no other lock is taken under: the
    // server's callbacks wake it with the server's own lock held.
    std::mutex wakeMutex_;
    std::condition_variable wakeCv_;
    bool woken_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

DesktopSound::DesktopSound(std::string programName) : engine_(std::make_unique<Engine>(std::move(programName))) {}

DesktopSound::~DesktopSound() = default;

void DesktopSound::open(const void* player, const std::filesystem::path& file) { engine_->open(player, file); }

void DesktopSound::play(const void* player) { engine_->play(player); }

void DesktopSound::close(const void* player) { engine_->close(player); }

bool DesktopSound::waitForDevice(std::chrono::milliseconds limit) { return engine_->waitForDevice(limit); }

DesktopSound& programOutput(const std::string& programName) {
    static DesktopSound* const output = new DesktopSound(programName);
    return *output;
}

}  // namespace platform::sound
