#include "forms/media.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace forms {
namespace {

// A fixed generator of our own, so the sounds come out byte for byte the same with any
// standard library (the library's distributions are not fixed across implementations).
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return double(next() >> 11) / double(1ull << 53); }  // [0, 1)
    double signedUnit() { return unit() * 2.0 - 1.0; }                   // [-1, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint64_t state_;
};

constexpr double kTwoPi = 2.0 * std::numbers::pi;

int samplesFor(double seconds) { return int(std::lround(seconds * kSoundRate)); }

// Scales the mix to a comfortable peak and rounds it to 16-bit samples.
std::vector<std::int16_t> finish(const std::vector<double>& mix, double peak = 0.8) {
    double top = 0;
    for (double v : mix) top = std::max(top, std::abs(v));
    const double gain = top > 0 ? peak * 32767.0 / top : 0;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = std::int16_t(std::clamp(std::lround(mix[i] * gain), -32767l, 32767l));
    return out;
}

// A few milliseconds of fade at both ends, so no sound starts or stops with a click of
// its own.
void softenEnds(std::vector<double>& mix, double fadeIn, double fadeOut) {
    const int in = samplesFor(fadeIn), out = samplesFor(fadeOut);
    const int n = int(mix.size());
    for (int i = 0; i < n; ++i) {
        double g = 1;
        if (i < in) g = std::min(g, double(i) / in);
        if (i >= n - out) g = std::min(g, double(n - 1 - i) / out);
        mix[std::size_t(i)] *= g;
    }
}

// One hard knock: a noise burst that dies away fast, with a ringing tone of the body hit.
void addKnock(std::vector<double>& mix, Noise& rng, int at, double amp, double ring) {
    const int len = samplesFor(0.03);
    double low = 0;
    for (int i = 0; i < len && at + i < int(mix.size()); ++i) {
        const double t = double(i) / kSoundRate;
        const double n = rng.signedUnit();
        low += 0.35 * (n - low);
        const double click = (n - low) * std::exp(-t / 0.003);
        const double tone = std::sin(kTwoPi * ring * t) * std::exp(-t / 0.006);
        mix[std::size_t(at + i)] += amp * (0.7 * click + 0.5 * tone);
    }
}

// One pair of hands: a short, band-limited slap.
void addClap(std::vector<double>& mix, Noise& rng, int at, double amp) {
    const int len = samplesFor(0.025);
    const double tau = rng.between(0.002, 0.005);
    double low = 0, lower = 0;
    for (int i = 0; i < len && at + i < int(mix.size()); ++i) {
        const double t = double(i) / kSoundRate;
        const double n = rng.signedUnit();
        low += 0.5 * (n - low);
        lower += 0.08 * (low - lower);
        mix[std::size_t(at + i)] += amp * (low - lower) * std::exp(-t / tau);
    }
}

void put16(std::string& out, unsigned v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::vector<std::int16_t> popSound() {
    std::vector<double> mix(std::size_t(samplesFor(0.08)));
    double phase = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kSoundRate;
        // A falling pitch is what makes a short tone sound like a pop.
        const double freq = 300.0 + 700.0 * std::exp(-t / 0.012);
        phase += kTwoPi * freq / kSoundRate;
        const double attack = std::min(1.0, t / 0.002);
        mix[i] = std::sin(phase) * attack * std::exp(-t / 0.018);
    }
    softenEnds(mix, 0, 0.005);
    return finish(mix);
}

std::vector<std::int16_t> diceRattleSound() {
    Noise rng(0x7E2A1B6);
    std::vector<double> mix(std::size_t(samplesFor(0.6)));
    // Knocks come fast while the dice tumble and thin out as they settle; each a little
    // softer than the last.
    double t = 0.004, amp = 1.0, spacing = 0.035;
    while (t < 0.54) {
        addKnock(mix, rng, samplesFor(t), amp * rng.between(0.6, 1.0), rng.between(1800, 3600));
        if (rng.unit() < 0.35)  // two dice striking together
            addKnock(mix, rng, samplesFor(t + rng.between(0.006, 0.014)), amp * 0.6, rng.between(2200, 4000));
        t += spacing * rng.between(0.7, 1.3);
        spacing *= 1.12;
        amp *= 0.9;
    }
    softenEnds(mix, 0.001, 0.03);
    return finish(mix);
}

std::vector<std::int16_t> applauseSound() {
    Noise rng(0xA9914C5E);
    const double length = 2.0;
    std::vector<double> mix(std::size_t(samplesFor(length)));
    // The murmur of the hall under the claps.
    double low = 0;
    for (double& v : mix) {
        low += 0.15 * (rng.signedUnit() - low);
        v = 0.25 * low;
    }
    // Many hands, each clapping on its own; the crowd swells in and dies away.
    const int claps = 300;
    for (int k = 0; k < claps; ++k) {
        const double at = rng.between(0.0, length - 0.03);
        const double swell = std::min({1.0, at / 0.3, (length - at) / 0.8});
        addClap(mix, rng, samplesFor(at), swell * rng.between(0.3, 1.0));
    }
    softenEnds(mix, 0.3, 0.6);
    return finish(mix, 0.7);
}

std::string makeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, std::uint32_t(sampleRate));
    put32(out, std::uint32_t(sampleRate) * 2);  // bytes per second
    put16(out, 2);                              // bytes per sample frame
    put16(out, 16);                             // bits per sample
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, std::uint16_t(s));
    return out;
}

std::string makeIco(const platform::Picture& picture) {
    const int w = picture.width, h = picture.height;
    if (w < 1 || h < 1 || w > 256 || h > 256) throw std::invalid_argument("an icon is 1 to 256 pixels on a side");
    const std::uint32_t maskStride = std::uint32_t((w + 31) / 32 * 4);  // rows padded to 32 bits
    const std::uint32_t colourBytes = std::uint32_t(w * h * 4);
    const std::uint32_t maskBytes = maskStride * std::uint32_t(h);
    const std::uint32_t imageBytes = 40 + colourBytes + maskBytes;

    std::string out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon, not a cursor
    put16(out, 1);  // one image
    out += char(w == 256 ? 0 : w);
    out += char(h == 256 ? 0 : h);
    out += char(0);  // no palette
    out += char(0);
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, imageBytes);
    put32(out, 6 + 16);  // the image follows this one directory entry

    // The image's header counts the colour rows and the mask rows together: twice the height.
    put32(out, 40);
    put32(out, std::uint32_t(w));
    put32(out, std::uint32_t(2 * h));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);  // uncompressed
    put32(out, colourBytes + maskBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);

    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const platform::Pixel p = picture.at(x, y);
            const bool clear = (p >> 24) == 0;
            // Transparent pixels are black in the colour image, so readers that go by the
            // mask alone show nothing there either.
            put16(out, clear ? 0 : (p & 0xFFFF));          // blue, green
            put16(out, clear ? 0 : ((p >> 16) & 0xFFFF));  // red, alpha
        }
    for (int y = h - 1; y >= 0; --y) {
        std::string row(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if ((picture.at(x, y) >> 24) == 0)
                row[std::size_t(x / 8)] = char(row[std::size_t(x / 8)] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

}  // namespace forms
