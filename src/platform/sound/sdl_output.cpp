// The SDL_mixer output, where no PulseAudio server answers.
#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "platform/sound/desktop_sound.h"
#include "platform/sound/output.h"

namespace platform::sound {

namespace {

using namespace std::chrono_literals;

// SDL_mixer lets the device go after this much quiet; opening it again takes a moment,
// which a game's sounds a few seconds apart should not pay at every play.
constexpr Clock::duration kMixerIdle = 5s;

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

    // Without the lock: opening may take a moment. SDL's audio is started with the device
    // and ended with it, as on ALSA SDL watches for new devices ten times a second for as
    // long as its audio runs, which would wake a quiet game.
    static bool openDevice(int channels) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // About 23 ms a period: a sound starts well inside 50 ms.
        if (Mix_OpenAudioDevice(kRate, kFormat, kChannels, 1024, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(std::max(channels, 1));
        return true;
    }

    static void closeDevice() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
        std::vector<bool>& held = device_->used;
        std::size_t channel = 0;
        while (channel < held.size() && held[channel]) ++channel;
        if (channel == held.size()) held.push_back(false);
        held[channel] = true;
        channel_ = int(channel);
        if (device_->open && int(held.size()) > Mix_AllocateChannels(-1)) Mix_AllocateChannels(int(held.size()));
        device_->sounds.insert(this);
    }

    ~MixerSound() override {
        std::lock_guard lock(device_->mutex);
        if (device_->open) Mix_HaltChannel(channel_);
        device_->used[std::size_t(channel_)] = false;
        device_->sounds.erase(this);
    }

    bool play(Clock::time_point latest) override {
        std::lock_guard lock(device_->mutex);
        if (device_->open) {
            start();
            return false;
        }
        asked_ = latest;
        device_->wanted = true;
        return true;
    }

    // With the device's lock held: the play that waited for the device, if still in time.
    void startIfAsked() {
        if (asked_ && Clock::now() <= *asked_) start();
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
    std::optional<Clock::time_point> asked_;  // by when the play that waits must start
};

// Where no PulseAudio server answers: SDL_mixer on whatever SDL finds (ALSA, as a rule).
// A play halts its channel's sound and starts it over.
class MixerBackend : public Backend {
public:
    static std::unique_ptr<MixerBackend> open(const std::string& name) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C and kill stay the program's
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.c_str());
        snd_lib_error_set_handler(quietAlsa);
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
        if (device_->open) MixerDevice::closeDevice();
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
        MixerDevice::closeDevice();
        return now + kForever;
    }

private:
    explicit MixerBackend(std::shared_ptr<MixerDevice> device) : device_(std::move(device)) {}

    std::shared_ptr<MixerDevice> device_;
};

}  // namespace

std::unique_ptr<Backend> openMixer(const std::string& name) { return MixerBackend::open(name); }

}  // namespace platform::sound
