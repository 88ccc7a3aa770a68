#include "platform/sound/desktop_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platsound {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A wait with nothing to wait for: long, yet far from the clock's end.
constexpr Clock::duration kForever = 24h;
// Waits between two tries of a server that has gone away: the first play after it went
// tries at once, later ones back off up to the last step.
constexpr Clock::duration kFirstBackOff = 250ms;
constexpr Clock::duration kLastBackOff = 2s;
// SDL_mixer lets the device go after this much quiet; opening it again takes a moment,
// which a game's sounds a few seconds apart should not pay at every play.
constexpr Clock::duration kMixerIdle = 5s;
// How often a stream that was handed its sound looks whether the server has played it,
// and how long after its end a sound has been heard whatever the server tells.
constexpr pa_usec_t kCorkCheck = 100000;
constexpr Clock::duration kSurelyOver = 500ms;
// Quiet for this long after its sound, a stream is corked: the sounds of a turn, a roll
// and its pop, come closer together and play on a running stream.
constexpr Clock::duration kQuietBeforeCork = 1s;
// A server that answered within kRecentAnswer is there still, unless a question of the
// stream waits longer than kAnswerAtOnce.
constexpr Clock::duration kRecentAnswer = 500ms;
constexpr Clock::duration kAnswerAtOnce = 50ms;
// The most of a sound handed to the server at once: half of what PulseAudio holds for one
// stream (4 MiB), so that the next piece finds room.
constexpr std::size_t kMostAtOnce = std::size_t(2) << 20;

// A sound, ready to play on the output that loaded it; letting it go releases what it
// holds on the output.
class Sound {
public:
    virtual ~Sound() = default;
    // Sounds the file from its start for a play asked for at `asked`; true when the
    // output's thread must come to do it.
    virtual bool play(Clock::time_point asked) = 0;
    // True once the sound can be played at once.
    virtual bool settled() const { return true; }
};

// Where the sounds go.
class Backend {
public:
    virtual ~Backend() = default;
    // Null, with the trouble in words, when the file cannot be played.
    virtual std::unique_ptr<Sound> load(const std::filesystem::path& file, std::string& trouble) = 0;
    // True once the server has gone away.
    virtual bool lost() const { return false; }
    // The output's own care of its device, on the output's thread, which nothing else
    // holds up meanwhile; returns when it wants to be asked again.
    virtual Clock::time_point tend() { return Clock::now() + kForever; }
    virtual bool isPulse() const { return false; }
};

// A wave file's samples as they are in the file. A file cut short, or damaged, is no
// sound: a part of a sound would be heard as a fault of the game.
struct Wave {
    SDL_AudioSpec spec{};
    std::vector<std::uint8_t> data;
};

bool loadWave(const std::filesystem::path& file, Wave& wave, std::string& trouble) {
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wave.spec, &buffer, &length)) {
        trouble = std::string("cannot be played (") + SDL_GetError() + ")";
        return false;
    }
    wave.data.assign(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    return true;
}

// ---------------------------------------------------------------------------------------
// PulseAudio

// The pulse main loop's lock, held for a scope.
class PulseLock {
public:
    explicit PulseLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~PulseLock() { pa_threaded_mainloop_unlock(loop_); }
    PulseLock(const PulseLock&) = delete;
    PulseLock& operator=(const PulseLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// The connection to the server and the main loop's thread that serves it. The streams
// share it, so it ends only after the last of them.
struct PulseConnection {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    std::function<void()> changed;  // told of every change of the connection's state
    // With the loop's lock: when the server last answered a stream's question.
    Clock::time_point lastAnswer;

    ~PulseConnection() {
        if (loop) pa_threaded_mainloop_stop(loop);
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop) pa_threaded_mainloop_free(loop);
    }
};

// One player's stream, corked while it is quiet. A play first asks the server a question
// and hands the sound over, uncorked, with the server's answer, so a play that the server
// answers too late (a server stopped for a while) is dropped instead of sounding late. The sound is
// written at the server's read position, which replaces what is left of the last play:
// it starts over at once. A sound longer than the server holds for one stream is handed
// over in pieces as it plays.
class PulseSound : public Sound {
public:
    PulseSound(std::shared_ptr<PulseConnection> connection, std::vector<std::uint8_t> data, pa_stream* stream)
        : connection_(std::move(connection)), data_(std::move(data)), stream_(stream), handedOver_(data_.size()) {
        pa_stream_set_state_callback(stream_, onState, this);
        pa_stream_set_write_callback(stream_, onWritable, this);
    }

    ~PulseSound() override {
        PulseLock lock(connection_->loop);
        for (pa_operation* o : {asking_, timing_})
            if (o) {
                pa_operation_cancel(o);
                pa_operation_unref(o);
            }
        if (corkCheck_) pa_threaded_mainloop_get_api(connection_->loop)->time_free(corkCheck_);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }

    bool play(Clock::time_point asked) override {
        PulseLock lock(connection_->loop);
        if (!asked_ || *asked_ < asked) asked_ = asked;
        if (pa_stream_get_state(stream_) != PA_STREAM_READY) return false;
        // A server that answered a moment ago, while a sound played, and keeps no
        // question waiting, is there: the sound goes at once, without a question first.
        const Clock::time_point now = Clock::now();
        const bool waiting = (asking_ || timing_) && now - askedAt_ > kAnswerAtOnce;
        if (!waiting && now - connection_->lastAnswer < kRecentAnswer) {
            asked_.reset();
            start();
            watchUntilQuiet(kCorkCheck);
        } else {
            askServer();
        }
        return false;
    }

    bool settled() const override {
        PulseLock lock(connection_->loop);
        return pa_stream_get_state(stream_) != PA_STREAM_CREATING;
    }

private:
    // With the loop's lock held from here on.

    // Any question the server answers in turn will do: the stream's timing.
    void askServer() {
        if (asking_) return;  // its answer takes the latest play
        asking_ = pa_stream_update_timing_info(stream_, onAnswer, this);
        askedAt_ = Clock::now();
    }

    static void onAnswer(pa_stream*, int, void* self) { static_cast<PulseSound*>(self)->answered(); }

    void answered() {
        pa_operation_unref(asking_);
        asking_ = nullptr;
        connection_->lastAnswer = Clock::now();
        if (!asked_) return;
        const bool inTime = Clock::now() - *asked_ <= kLatestStart;
        asked_.reset();
        if (inTime) start();
        // Corked again once quiet.
        watchUntilQuiet(kCorkCheck);
    }

    void start() {
        const pa_buffer_attr* attr = pa_stream_get_buffer_attr(stream_);
        if (!attr) return;
        const std::size_t most = std::min<std::size_t>(attr->maxlength / 2, kMostAtOnce);
        handedOver_ = std::min(data_.size(), most);
        pa_stream_write(stream_, data_.data(), handedOver_, nullptr, 0, PA_SEEK_RELATIVE_ON_READ);
        // Uncorked with the sound there: a server that would start an empty stream and
        // find it run dry at once (PipeWire's) plays it like any other.
        if (pa_stream_is_corked(stream_) == 1)
            if (pa_operation* o = pa_stream_cork(stream_, 0, nullptr, nullptr)) pa_operation_unref(o);
        // A sound shorter than the server's start-up fill starts all the same.
        if (pa_operation* o = pa_stream_trigger(stream_, nullptr, nullptr)) pa_operation_unref(o);
        heardBy_.reset();
        playEnds_ = Clock::now() +
                    std::chrono::microseconds(pa_bytes_to_usec(data_.size(), pa_stream_get_sample_spec(stream_)));
    }

    static void onWritable(pa_stream*, std::size_t wanted, void* self) {
        static_cast<PulseSound*>(self)->handOverMore(wanted);
    }

    // The rest of a long sound, as much as the server asks for.
    void handOverMore(std::size_t wanted) {
        if (handedOver_ >= data_.size()) return;
        const std::size_t piece = std::min({wanted, data_.size() - handedOver_, kMostAtOnce});
        pa_stream_write(stream_, data_.data() + handedOver_, piece, nullptr, 0, PA_SEEK_RELATIVE);
        handedOver_ += piece;
    }

    void watchUntilQuiet(pa_usec_t after) {
        const pa_usec_t at = pa_rtclock_now() + after;
        if (corkCheck_)
            pa_context_rttime_restart(connection_->context, corkCheck_, at);
        else
            corkCheck_ = pa_context_rttime_new(connection_->context, at, onCorkCheck, this);
    }

    static void onCorkCheck(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
        static_cast<PulseSound*>(self)->checkQuiet();
    }

    void checkQuiet() {
        if (asking_ || asked_ || timing_) return;  // a play is on its way
        if (handedOver_ < data_.size()) return watchUntilQuiet(kCorkCheck);
        timing_ = pa_stream_update_timing_info(stream_, onTiming, this);
        askedAt_ = Clock::now();
        if (!timing_) watchUntilQuiet(kCorkCheck);
    }

    static void onTiming(pa_stream*, int, void* self) { static_cast<PulseSound*>(self)->timed(); }

    // Corked once the server has taken all of the sound, and again a check later, so
    // what the sink took last has been heard too.
    void timed() {
        pa_operation_unref(timing_);
        timing_ = nullptr;
        connection_->lastAnswer = Clock::now();
        if (asking_ || asked_) return;
        const pa_timing_info* t = pa_stream_get_timing_info(stream_);
        const bool told = t && !t->read_index_corrupt && !t->write_index_corrupt;
        const bool taken = told && t->read_index >= t->write_index;
        // Heard once the sink has played what it took: a sink that runs far ahead (when
        // another program asks it for a long latency) takes a sound long before it is
        // heard, and a cork drops what it still holds of it. A server that tells no
        // timing, or whose read position stops short of the end (PipeWire's, which
        // drops the last unfinished block), is trusted to have played the sound a while
        // after it would have ended; one that still reads is waited for.
        const Clock::time_point now = Clock::now();
        if (taken && !heardBy_) heardBy_ = now + std::chrono::microseconds(t->sink_usec);
        if (!taken) heardBy_.reset();
        const bool stillReading = told && t->read_index != lastRead_;
        if (told) lastRead_ = t->read_index;
        if ((heardBy_ && now >= *heardBy_ + kQuietBeforeCork) ||
            (!stillReading && now > playEnds_ + kSurelyOver + kQuietBeforeCork)) {
            if (pa_operation* o = pa_stream_cork(stream_, 1, nullptr, nullptr)) pa_operation_unref(o);
            return;
        }
        watchUntilQuiet(kCorkCheck);
    }

    static void onState(pa_stream* stream, void* self) {
        auto* sound = static_cast<PulseSound*>(self);
        if (pa_stream_get_state(stream) == PA_STREAM_READY && sound->asked_) sound->askServer();
        sound->connection_->changed();
    }

    std::shared_ptr<PulseConnection> connection_;
    const std::vector<std::uint8_t> data_;  // the sound and the silence after it
    pa_stream* stream_;
    std::size_t handedOver_;                  // of the current play's data
    std::optional<Clock::time_point> asked_;  // the latest play not yet sounding
    pa_operation* asking_ = nullptr;
    pa_operation* timing_ = nullptr;
    pa_time_event* corkCheck_ = nullptr;
    std::optional<Clock::time_point> heardBy_;  // of the sound handed over
    std::int64_t lastRead_ = -1;
    Clock::time_point askedAt_;  // of the question still waiting
    Clock::time_point playEnds_;
};

class PulseBackend : public Backend {
public:
    // Starts connecting; null when no connection can even be tried. `changed` is told of
    // every change of the connection or a stream, on the loop's thread.
    static std::unique_ptr<PulseBackend> start(const std::string& name, std::function<void()> changed) {
        auto connection = std::make_shared<PulseConnection>();
        connection->changed = std::move(changed);
        connection->loop = pa_threaded_mainloop_new();
        if (!connection->loop) return nullptr;
        connection->context = pa_context_new(pa_threaded_mainloop_get_api(connection->loop), name.c_str());
        if (!connection->context) return nullptr;
        pa_context_set_state_callback(connection->context, onState, connection.get());
        if (pa_context_connect(connection->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return nullptr;
        if (pa_threaded_mainloop_start(connection->loop) < 0) return nullptr;
        return std::unique_ptr<PulseBackend>(new PulseBackend(std::move(connection)));
    }

    pa_context_state_t state() const {
        PulseLock lock(connection_->loop);
        return pa_context_get_state(connection_->context);
    }

    bool lost() const override { return !PA_CONTEXT_IS_GOOD(state()); }
    bool isPulse() const override { return true; }

    std::unique_ptr<Sound> load(const std::filesystem::path& file, std::string& trouble) override {
        Wave wave;
        if (!loadWave(file, wave, trouble)) return nullptr;
        const pa_sample_spec format{sampleFormat(wave.spec.format), std::uint32_t(wave.spec.freq), wave.spec.channels};
        if (!pa_sample_spec_valid(&format)) {
            trouble = "cannot be played (a wave format this program does not play)";
            return nullptr;
        }
        std::vector<std::uint8_t> data =
            withTrailingSilence(std::move(wave.data), pa_frame_size(&format), int(format.rate),
                                std::uint8_t(format.format == PA_SAMPLE_U8 ? 0x80 : 0));

        pa_channel_map channels;
        pa_channel_map_init_extend(&channels, format.channels, PA_CHANNEL_MAP_DEFAULT);
        // A short target keeps the server's own lead, and so the delay before a sound is
        // heard, small; the rest of the sound waits in the server. A sound longer than
        // the server holds at once is handed over in pieces when the server asks: it
        // asks two seconds ahead, so a busy machine has time to answer.
        const bool inPieces = data.size() > kMostAtOnce;
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = std::uint32_t(pa_usec_to_bytes(inPieces ? 2000000 : 20000, &format));
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(-1);
        attr.fragsize = std::uint32_t(-1);
        std::unique_ptr<PulseSound> sound;
        bool connected = false;
        {
            PulseLock lock(connection_->loop);
            pa_stream* stream = pa_stream_new(connection_->context, file.filename().c_str(), &format, &channels);
            if (stream) {
                sound = std::make_unique<PulseSound>(connection_, std::move(data), stream);
                connected =
                    pa_stream_connect_playback(stream, nullptr, &attr,
                                               pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED),
                                               nullptr, nullptr) >= 0;
            }
        }
        if (!connected) {
            trouble = "cannot be played (the sound server refused it)";
            return nullptr;
        }
        return sound;
    }

private:
    explicit PulseBackend(std::shared_ptr<PulseConnection> connection) : connection_(std::move(connection)) {}

    static void onState(pa_context*, void* connection) { static_cast<PulseConnection*>(connection)->changed(); }

    static pa_sample_format_t sampleFormat(SDL_AudioFormat f) {
        switch (f) {
        case AUDIO_U8: return PA_SAMPLE_U8;
        case AUDIO_S16LSB: return PA_SAMPLE_S16LE;
        case AUDIO_S16MSB: return PA_SAMPLE_S16BE;
        case AUDIO_S32LSB: return PA_SAMPLE_S32LE;
        case AUDIO_S32MSB: return PA_SAMPLE_S32BE;
        case AUDIO_F32LSB: return PA_SAMPLE_FLOAT32LE;
        case AUDIO_F32MSB: return PA_SAMPLE_FLOAT32BE;
        default: return PA_SAMPLE_INVALID;
        }
    }

    std::shared_ptr<PulseConnection> connection_;
};

// ---------------------------------------------------------------------------------------
// SDL_mixer

// ALSA reports each device it looks for and does not find on the terminal, eight lines
// for a machine without a sound card: the player gets the one plain line instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// The mixer's device, open while sounds play and for a while after. The sounds are kept
// in the device's one format, so they outlive a close and play at once after the next
// open.
struct MixerDevice {
    static constexpr int kRate = 44100;
    static constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
    static constexpr int kChannels = 2;

    class MixerSound;

    // Without the lock: opening may take a moment.
    static bool openDevice(int channels) {
        // About 23 ms a period: a sound starts well inside 50 ms.
        if (Mix_OpenAudioDevice(kRate, kFormat, kChannels, 1024, nullptr, 0) != 0) return false;
        Mix_AllocateChannels(std::max(channels, 1));
        return true;
    }

    std::mutex mutex;  // below the owner's lock; guards what follows
    bool open = false;
    bool wanted = false;  // a play waits for the device
    Clock::time_point lastBusy;
    std::vector<bool> used;  // the mixer channels that a sound holds
    std::set<MixerSound*> sounds;
};

class MixerDevice::MixerSound : public Sound {
public:
    MixerSound(std::shared_ptr<MixerDevice> device, std::vector<std::uint8_t> samples)
        : device_(std::move(device)), samples_(std::move(samples)) {
        chunk_.allocated = 0;
        chunk_.abuf = samples_.data();
        chunk_.alen = Uint32(samples_.size());
        chunk_.volume = MIX_MAX_VOLUME;
        std::lock_guard lock(device_->mutex);
        std::vector<bool>& used = device_->used;
        std::size_t channel = 0;
        while (channel < used.size() && used[channel]) ++channel;
        if (channel == used.size()) used.push_back(false);
        used[channel] = true;
        channel_ = int(channel);
        if (device_->open && int(used.size()) > Mix_AllocateChannels(-1)) Mix_AllocateChannels(int(used.size()));
        device_->sounds.insert(this);
    }

    ~MixerSound() override {
        std::lock_guard lock(device_->mutex);
        if (device_->open) Mix_HaltChannel(channel_);
        device_->used[std::size_t(channel_)] = false;
        device_->sounds.erase(this);
    }

    bool play(Clock::time_point asked) override {
        std::lock_guard lock(device_->mutex);
        if (device_->open) {
            start();
            return false;
        }
        asked_ = asked;
        device_->wanted = true;
        return true;
    }

    // With the device's lock held: the play that waited for the device, if still in time.
    void startIfAsked() {
        if (asked_ && Clock::now() - *asked_ <= kLatestStart) start();
        asked_.reset();
    }

private:
    void start() {
        Mix_PlayChannel(channel_, &chunk_, 0);
        device_->lastBusy = Clock::now();
    }

    std::shared_ptr<MixerDevice> device_;
    std::vector<std::uint8_t> samples_;
    Mix_Chunk chunk_{};
    int channel_ = 0;
    std::optional<Clock::time_point> asked_;
};

// Where no PulseAudio server answers: SDL_mixer on whatever SDL finds (ALSA, as a rule).
// A play halts its channel's sound and starts it over.
class MixerBackend : public Backend {
public:
    static std::unique_ptr<MixerBackend> open(const std::string& name) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C and kill stay the program's
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.c_str());
        snd_lib_error_set_handler(quietAlsa);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SDL_Quit();
            return nullptr;
        }
        auto device = std::make_shared<MixerDevice>();
        if (!MixerDevice::openDevice(0)) {
            SDL_Quit();
            return nullptr;
        }
        device->open = true;
        device->lastBusy = Clock::now();
        return std::unique_ptr<MixerBackend>(new MixerBackend(std::move(device)));
    }

    ~MixerBackend() override {
        std::lock_guard lock(device_->mutex);
        if (device_->open) {
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        device_->open = false;
        SDL_Quit();
    }

    std::unique_ptr<Sound> load(const std::filesystem::path& file, std::string& trouble) override {
        Wave wave;
        if (!loadWave(file, wave, trouble)) return nullptr;
        SDL_AudioCVT convert;
        if (SDL_BuildAudioCVT(&convert, wave.spec.format, wave.spec.channels, wave.spec.freq, MixerDevice::kFormat,
                              MixerDevice::kChannels, MixerDevice::kRate) < 0) {
            trouble = std::string("cannot be played (") + SDL_GetError() + ")";
            return nullptr;
        }
        std::vector<std::uint8_t> samples = std::move(wave.data);
        if (convert.needed) {
            convert.len = int(samples.size());
            samples.resize(samples.size() * std::size_t(convert.len_mult));
            convert.buf = samples.data();
            if (SDL_ConvertAudio(&convert) != 0) {
                trouble = std::string("cannot be played (") + SDL_GetError() + ")";
                return nullptr;
            }
            samples.resize(std::size_t(convert.len_cvt));
        }
        return std::make_unique<MixerDevice::MixerSound>(device_, std::move(samples));
    }

    Clock::time_point tend() override {
        std::unique_lock lock(device_->mutex);
        const Clock::time_point now = Clock::now();
        if (!device_->open && device_->wanted) {
            const int channels = int(device_->used.size());
            lock.unlock();
            const bool opened = MixerDevice::openDevice(channels);
            lock.lock();
            device_->open = opened;
            device_->wanted = false;
            if (opened) {
                device_->lastBusy = now;
                for (MixerDevice::MixerSound* sound : device_->sounds) sound->startIfAsked();
            }
        }
        if (!device_->open) return now + kForever;
        if (Mix_Playing(-1) > 0) device_->lastBusy = now;
        if (now - device_->lastBusy < kMixerIdle) return std::min(device_->lastBusy + kMixerIdle, now + 100ms);
        device_->open = false;
        lock.unlock();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        return now + kForever;
    }

private:
    explicit MixerBackend(std::shared_ptr<MixerDevice> device) : device_(std::move(device)) {}

    std::shared_ptr<MixerDevice> device_;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// The players and the output's thread

std::vector<std::uint8_t> withTrailingSilence(std::vector<std::uint8_t> samples, std::size_t frameBytes, int rate,
                                              std::uint8_t silence) {
    samples.resize(samples.size() - samples.size() % frameBytes);
    const auto frames = std::size_t((std::chrono::duration<double>(kTrailingSilence).count()) * rate + 0.999);
    samples.resize(samples.size() + frames * frameBytes, silence);
    return samples;
}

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
        switch (device_) {
        case Device::Ready:
            if (p.sound && p.sound->play(now)) wake();
            break;
        case Device::Missing:
            if (now < nextTry_ || !worker_.joinable()) break;
            device_ = Device::Opening;
            wake();
            [[fallthrough]];
        case Device::Opening: p.asked = now; break;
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
        std::optional<Clock::time_point> asked;  // a play waiting for the output
    };

    // With the owner's lock held.
    void startWorker() {
        try {
            worker_ = std::thread([this] { run(); });
            device_ = Device::Opening;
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
    // yet. False once the owner goes.
    bool connectDevice() {
        bool mayMix = false;
        {
            std::lock_guard lock(mutex_);
            mayMix = !hadPulse_;
        }
        std::unique_ptr<Backend> found;
        if (auto pulse = PulseBackend::start(name_, [this] { wake(); })) {
            pa_context_state_t state;
            while ((state = pulse->state()) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state))
                if (!sleepUntil(Clock::now() + kForever)) return false;
            if (state == PA_CONTEXT_READY) found = std::move(pulse);
        }
        if (!found && mayMix) found = MixerBackend::open(name_);

        std::lock_guard lock(mutex_);
        const Clock::time_point now = Clock::now();
        if (found) {
            backend_ = std::move(found);
            hadPulse_ = hadPulse_ || backend_->isPulse();
            device_ = Device::Ready;
            backOff_ = kFirstBackOff;
            if (silent_) std::fprintf(stderr, "%s: sound output found, playing with sound.\n", name_.c_str());
            silent_ = false;
            for (auto& [player, p] : players_) {
                load(p);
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
    std::unique_ptr<Backend> backend_;
    std::unordered_map<const void*, Player> players_;
    std::set<std::filesystem::path> reported_;  // each file's trouble is told once
    bool hadPulse_ = false;                     // once a server answered, only a server is looked for again
    bool silent_ = false;                       // a line said the game plays without sound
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

}  // namespace platsound
