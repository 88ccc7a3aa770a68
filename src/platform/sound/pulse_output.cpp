// The PulseAudio output: a stream for each player, on one connection to the server.
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <optional>

#include "platform/sound/desktop_sound.h"
#include "platform/sound/output.h"

namespace platform::sound {

namespace {

using namespace std::chrono_literals;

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

    bool play(Clock::time_point latest) override {
        PulseLock lock(connection_->loop);
        if (!asked_ || *asked_ < latest) asked_ = latest;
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
        const bool inTime = Clock::now() <= *asked_;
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
    std::optional<Clock::time_point> asked_;  // by when the latest play not yet sounding must start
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

class PulseStarted : public PulseStart {
public:
    explicit PulseStarted(std::unique_ptr<PulseBackend> backend) : backend_(std::move(backend)) {}
    State state() const override {
        const pa_context_state_t s = backend_->state();
        return s == PA_CONTEXT_READY ? State::Ready : PA_CONTEXT_IS_GOOD(s) ? State::Connecting : State::Failed;
    }
    std::unique_ptr<Backend> take() override { return std::move(backend_); }

private:
    std::unique_ptr<PulseBackend> backend_;
};

}  // namespace

std::unique_ptr<PulseStart> startPulse(const std::string& name, std::function<void()> changed) {
    std::unique_ptr<PulseBackend> backend = PulseBackend::start(name, std::move(changed));
    return backend ? std::make_unique<PulseStarted>(std::move(backend)) : nullptr;
}

}  // namespace platform::sound
