#pragma once
// The game's own sounds and cursor, made in code, and the file forms they are stored in.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace forms {

constexpr int kSoundRate = 22050;  // samples per second of every sound of the game

// Mono 16-bit samples at kSoundRate. Each sound is the same on every run.
std::vector<std::int16_t> popSound();         // a short pop at the end of a turn
std::vector<std::int16_t> diceRattleSound();  // dice rattling in the cup and landing
std::vector<std::int16_t> applauseSound();    // a hall clapping for a new best score

// A RIFF/WAVE file of 16-bit mono PCM.
std::string makeWav(const std::vector<std::int16_t>& samples, int sampleRate = kSoundRate);

// An .ICO file holding the picture as its one 32-bit image with an AND mask (transparent
// where the picture's alpha is 0). The picture is at most 256 pixels on a side.
std::string makeIco(const platform::Picture& picture);

}  // namespace forms
