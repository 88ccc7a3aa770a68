#include "platform/qt/desktop_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

namespace platqt {

// Where the sounds go. Its calls come one at a time, under the owner's lock.
class DesktopSound::Backend {
public:
    virtual ~Backend() = default;
    // The sound of one player, ready to play; null, with the trouble in words, when the
    // file cannot be played.
    virtual void* load(const std::filesystem::path& file, std::string& trouble) = 0;
    virtual void play(void* sound) = 0;
    virtual void release(void* sound) = 0;
    // True once every sound loaded so far can be played.
    virtual bool settled() { return true; }
};

namespace {

using Backend = DesktopSound::Backend;

// A stream for each player, fed its whole file at every play. The server holds the
// sound from the first sample to the last, so nothing this program does afterwards (or
// fails to do in time) can cut it; writing at the read position replaces what is left
// of the last play, so the sound starts over at once.
class PulseBackend : public Backend {
public:
    // Null when no server answers. Waits for the server's answer, however long it takes.
    static std::unique_ptr<PulseBackend> connect(const std::string& name) {
        auto b = std::unique_ptr<PulseBackend>(new PulseBackend);
        b->loop_ = pa_threaded_mainloop_new();
        if (!b->loop_) return nullptr;
        b->context_ = pa_context_new(pa_threaded_mainloop_get_api(b->loop_), name.c_str());
        if (!b->context_ || pa_threaded_mainloop_start(b->loop_) < 0) return nullptr;
        pa_threaded_mainloop_lock(b->loop_);
        pa_context_set_state_callback(b->context_, signal, b->loop_);
        bool ready = pa_context_connect(b->context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
        while (ready) {
            const pa_context_state_t state = pa_context_get_state(b->context_);
            if (state == PA_CONTEXT_READY) break;
            ready = PA_CONTEXT_IS_GOOD(state);
            if (ready) pa_threaded_mainloop_wait(b->loop_);
        }
        pa_threaded_mainloop_unlock(b->loop_);
        return ready ? std::move(b) : nullptr;
    }

    ~PulseBackend() override {
        if (loop_) pa_threaded_mainloop_stop(loop_);
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        if (loop_) pa_threaded_mainloop_free(loop_);
    }

    void* load(const std::filesystem::path& file, std::string& trouble) override {
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
            trouble = std::string("cannot be played (") + SDL_GetError() + ")";
            return nullptr;
        }
        pa_sample_spec format{sampleFormat(spec.format), std::uint32_t(spec.freq), spec.channels};
        if (!pa_sample_spec_valid(&format)) {
            SDL_FreeWAV(buffer);
            trouble = "cannot be played (a wave format this program does not play)";
            return nullptr;
        }
        auto sound = std::make_unique<Sound>();
        sound->data.assign(buffer, buffer + length - length % pa_frame_size(&format));
        SDL_FreeWAV(buffer);
        // A little silence after the sound: a server that plays in blocks (PipeWire's)
        // drops the last, unfinished block of a stream that runs dry.
        const std::size_t soundEnd = sound->data.size();
        sound->data.resize(soundEnd + pa_usec_to_bytes(50000, &format));
        std::fill(sound->data.begin() + std::ptrdiff_t(soundEnd), sound->data.end(),
                  std::uint8_t(format.format == PA_SAMPLE_U8 ? 0x80 : 0));

        pa_channel_map channels;
        pa_channel_map_init_extend(&channels, format.channels, PA_CHANNEL_MAP_DEFAULT);
        // A short target keeps the server's own lead, and so the delay before a sound is
        // heard, small; the rest of the sound waits in the server.
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = std::uint32_t(pa_usec_to_bytes(20000, &format));
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(-1);
        attr.fragsize = std::uint32_t(-1);
        pa_threaded_mainloop_lock(loop_);
        sound->stream = pa_stream_new(context_, file.filename().c_str(), &format, &channels);
        if (sound->stream &&
            pa_stream_connect_playback(sound->stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
            pa_stream_unref(sound->stream);
            sound->stream = nullptr;
        }
        pa_threaded_mainloop_unlock(loop_);
        if (!sound->stream) {
            trouble = "cannot be played (the sound server refused it)";
            return nullptr;
        }
        sounds_.insert(sound.get());
        return sound.release();
    }

    void play(void* handle) override {
        auto* sound = static_cast<Sound*>(handle);
        pa_threaded_mainloop_lock(loop_);
        if (pa_stream_get_state(sound->stream) == PA_STREAM_READY) {
            pa_stream_write(sound->stream, sound->data.data(), sound->data.size(), nullptr, 0,
                            PA_SEEK_RELATIVE_ON_READ);
            // A sound shorter than the server's start-up fill starts all the same.
            if (pa_operation* o = pa_stream_trigger(sound->stream, nullptr, nullptr)) pa_operation_unref(o);
        }
        pa_threaded_mainloop_unlock(loop_);
    }

    bool settled() override {
        pa_threaded_mainloop_lock(loop_);
        bool all = true;
        for (Sound* sound : sounds_) all = all && pa_stream_get_state(sound->stream) != PA_STREAM_CREATING;
        pa_threaded_mainloop_unlock(loop_);
        return all;
    }

    void release(void* handle) override {
        auto* sound = static_cast<Sound*>(handle);
        sounds_.erase(sound);
        pa_threaded_mainloop_lock(loop_);
        pa_stream_disconnect(sound->stream);
        pa_stream_unref(sound->stream);
        pa_threaded_mainloop_unlock(loop_);
        delete sound;
    }

private:
    struct Sound {
        pa_stream* stream = nullptr;
        std::vector<std::uint8_t> data;
    };

    PulseBackend() = default;

    static void signal(pa_context*, void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }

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

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::set<Sound*> sounds_;
};

// ALSA reports each device it looks for and does not find on the terminal, eight lines
// for a machine without a sound card: the player gets the one plain line instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Where no PulseAudio server answers: SDL_mixer on whatever SDL finds (ALSA, as a rule),
// one chunk per player on a mixer channel of its own, where a play halts the channel's
// sound and starts it over.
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
        // About 23 ms a period: a sound starts well inside 50 ms.
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_Quit();
            return nullptr;
        }
        return std::unique_ptr<MixerBackend>(new MixerBackend);
    }

    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_Quit();
    }

    void* load(const std::filesystem::path& file, std::string& trouble) override {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            trouble = std::string("cannot be played (") + Mix_GetError() + ")";
            return nullptr;
        }
        std::size_t channel = 0;
        while (channel < used_.size() && used_[channel]) ++channel;
        if (channel == used_.size()) used_.push_back(false);
        used_[channel] = true;
        if (int(used_.size()) > Mix_AllocateChannels(-1)) Mix_AllocateChannels(int(used_.size()));
        return new Sound{chunk, int(channel)};
    }

    void play(void* handle) override {
        auto* sound = static_cast<Sound*>(handle);
        Mix_PlayChannel(sound->channel, sound->chunk, 0);
    }

    void release(void* handle) override {
        auto* sound = static_cast<Sound*>(handle);
        Mix_HaltChannel(sound->channel);
        Mix_FreeChunk(sound->chunk);
        used_[std::size_t(sound->channel)] = false;
        delete sound;
    }

private:
    struct Sound {
        Mix_Chunk* chunk;
        int channel;
    };

    MixerBackend() = default;
    std::vector<bool> used_;  // the channels that a player holds
};

}  // namespace

// What the opening thread and the owner share. The thread keeps it alive on its own, so
// an owner that goes while the server still keeps the thread waiting leaves nothing
// dangling behind.
struct DesktopSound::Shared {
    enum class Device { NotAsked, Opening, Ready, Missing };
    struct Player {
        std::filesystem::path file;
        void* sound = nullptr;
    };

    explicit Shared(std::string programName) : name(std::move(programName)) {}

    const std::string name;
    std::mutex mutex;
    std::condition_variable answered;
    Device device = Device::NotAsked;
    bool ownerGone = false;
    std::unique_ptr<Backend> backend;
    std::unordered_map<const void*, Player> players;
    // Each file's trouble is told once, however often its player is opened.
    std::set<std::filesystem::path> reported;

    // On the opening thread.
    void openDevice() {
        std::unique_ptr<Backend> found = PulseBackend::connect(name);
        if (!found) found = MixerBackend::open(name);

        std::lock_guard lock(mutex);
        if (found) {
            backend = std::move(found);
            device = Device::Ready;
            for (auto& [player, p] : players) load(p);
        } else {
            device = Device::Missing;
            std::fprintf(stderr, "%s: no sound device found, playing without sound.\n", name.c_str());
        }
        if (ownerGone) shutDown();
        answered.notify_all();
    }

    // With the output ready.
    void load(Player& p) {
        std::error_code ec;
        std::string trouble = "is missing";
        if (std::filesystem::is_regular_file(p.file, ec)) p.sound = backend->load(p.file, trouble);
        if (!p.sound && reported.insert(p.file).second)
            std::fprintf(stderr, "%s: the sound file %s %s, playing on without it.\n", name.c_str(), p.file.c_str(),
                         trouble.c_str());
    }

    void drop(const void* player) {
        auto it = players.find(player);
        if (it == players.end()) return;
        if (it->second.sound) backend->release(it->second.sound);
        players.erase(it);
    }

    void shutDown() {
        while (!players.empty()) drop(players.begin()->first);
        backend.reset();
        device = Device::Missing;
    }
};

DesktopSound::DesktopSound(std::string programName) : shared_(std::make_shared<Shared>(std::move(programName))) {}

DesktopSound::~DesktopSound() {
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->device == Shared::Device::Opening) {
            // The server keeps its answer waiting: the program does not wait for it, and
            // the thread puts the output away itself once it has one.
            shared_->ownerGone = true;
            opener_.detach();
            return;
        }
    }
    if (opener_.joinable()) opener_.join();
    std::lock_guard lock(shared_->mutex);
    shared_->shutDown();
}

void DesktopSound::open(const void* player, const std::filesystem::path& file) {
    Shared& s = *shared_;
    std::lock_guard lock(s.mutex);
    s.drop(player);
    Shared::Player& p = s.players[player];
    p.file = file;
    switch (s.device) {
    case Shared::Device::NotAsked:
        s.device = Shared::Device::Opening;
        opener_ = std::thread([shared = shared_] { shared->openDevice(); });
        break;
    case Shared::Device::Ready: s.load(p); break;
    case Shared::Device::Opening:  // loaded with the others once the output is there
    case Shared::Device::Missing: break;
    }
}

void DesktopSound::play(const void* player) {
    Shared& s = *shared_;
    std::lock_guard lock(s.mutex);
    if (s.device != Shared::Device::Ready) return;
    auto it = s.players.find(player);
    if (it != s.players.end() && it->second.sound) s.backend->play(it->second.sound);
}

void DesktopSound::close(const void* player) {
    std::lock_guard lock(shared_->mutex);
    shared_->drop(player);
}

bool DesktopSound::waitForDevice(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    s.answered.wait_until(lock, until, [&s] { return s.device != Shared::Device::Opening; });
    // The server takes a moment to set up each player's stream.
    while (s.device == Shared::Device::Ready && !s.backend->settled() && std::chrono::steady_clock::now() < until) {
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        lock.lock();
    }
    return s.device == Shared::Device::Ready;
}

}  // namespace platqt
