/*
 * Reads a WAV file through SDL into a Wave, and pads sample bytes with silence at their end.
 * loadWave copies SDL's buffer into the Wave's own vector and frees SDL's copy straight away.
 */
#include <SDL.h>

#include "platform/sound/desktop_sound.h"
#include "platform/sound/output.h"

namespace platform::sound {

bool loadWave(const std::filesystem::path& file, Wave& wave, std::string& trouble) {
    // With the strict setting SDL refuses a file cut short, and the player gets the trouble text
    // instead of a partial sound.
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

std::vector<std::uint8_t> withTrailingSilence(std::vector<std::uint8_t> samples, std::size_t frameBytes, int rate,
                                              std::uint8_t silence) {
    // Drops a partial frame at the end so that the silence starts on a frame boundary: 10 bytes
    // with 4-byte frames keep 8.
    samples.resize(samples.size() - samples.size() % frameBytes);
    // Adding 0.999 rounds a fractional frame count up, so 12.3 frames become 13.
    const auto frames = std::size_t((std::chrono::duration<double>(kTrailingSilence).count()) * rate + 0.999);
    samples.resize(samples.size() + frames * frameBytes, silence);
    return samples;
}

}  // namespace platform::sound
