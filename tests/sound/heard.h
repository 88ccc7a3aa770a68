#pragma once
// What a recording of the game's sounds is measured by: where it is loud, how closely it
// follows the file played, and the bounds a play is held to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "forms/media.h"
#include "sound/pulse_server.h"

namespace testing_support {

inline constexpr int kRate = MonitorRecorder::kRate;
static_assert(kRate == forms::kSoundRate, "the recording compares sample by sample with the files");
// A sample louder than this is sound; the server's silence is exact zeros.
inline constexpr int kLoud = 64;
inline constexpr double kLengthTolerance = 0.010;
inline constexpr double kOnsetLimit = 0.050;
// A play heard as the file sounds matches its loudness from millisecond to millisecond
// at 0.97 or better (the resampling on the way blurs it a little); a gap of 5 ms or a cut
// end brings it well below this.
inline constexpr double kSameShape = 0.9;
// How much earlier than its call a sound may show in the recording: the sink's lead and
// the error of placing the recording in time, which grows on a busy machine.
inline constexpr double kEarlySeconds = 0.060;
inline constexpr long kEarly = long(kEarlySeconds * MonitorRecorder::kRate);
// Where many plays are made, a single one may be held up on a machine busy with other
// tests (its turn on a processor, the server's, the recorder's): each is held to this
// wider bound, either way, and their median to the two above.
inline constexpr double kOnsetOutlier = 0.150;

// A moment in whole milliseconds, for the messages.
inline std::string ms(double seconds) { return std::to_string(int(std::lround(seconds * 1000))) + " ms"; }

// Tells in `late` when a sound was heard outside the given bounds after its call.
inline void checkOnset(std::vector<std::string>& late, const std::string& what, double onset, double latest,
                       double earliest = -kEarlySeconds) {
    if (onset > latest || onset < earliest)
        late.push_back(what + " heard " + ms(onset) + " after its call, outside " + ms(earliest) + " to " + ms(latest));
}

// Tells in `late` when the median of many onsets lies outside the onset limit, or a
// single one beyond the wider bound a busy machine may hold a play up by.
inline void checkOnsets(std::vector<std::string>& late, const std::string& what, std::vector<double> onsets) {
    for (std::size_t i = 0; i < onsets.size(); ++i)
        checkOnset(late, "play " + std::to_string(i + 1) + " of " + what, onsets[i], kOnsetOutlier, -kOnsetOutlier);
    if (onsets.empty()) return;
    std::nth_element(onsets.begin(), onsets.begin() + std::ptrdiff_t(onsets.size() / 2), onsets.end());
    checkOnset(late, "the plays of " + what + " in the median", onsets[onsets.size() / 2], kOnsetLimit);
}

struct Sound {
    const char* file;
    std::vector<std::int16_t> (*make)();
};
// A player is known by its file name's text, which copies share: each file of tests has
// its own sounds, as the same text in two files may lie at two places.
const Sound kPop{"Pop.WAV", forms::popSound};
const Sound kDice{"Terning.WAV", forms::diceRattleSound};
const Sound kApplause{"Applaus.WAV", forms::applauseSound};

// Where a stretch of samples is loud: from the first to the end of the last 2 ms whose
// loudness passes kLoud, split where it stays quiet for `gap` samples or longer. Loudness
// over a few milliseconds, not single samples, is what the resampling on the way to the
// sink leaves as it was.
struct Span {
    long first = -1, end = -1;
    bool empty() const { return first < 0; }
    double seconds() const { return double(end - first) / kRate; }
};

inline std::vector<Span> loudSpans(const std::vector<std::int16_t>& s, long from, long to, long gap) {
    constexpr long kWindow = kRate / 500;
    from = std::max(from, 0L);
    to = std::min(to, long(s.size()));
    std::vector<Span> spans;
    double sum = 0;
    for (long i = from; i < to; ++i) {
        sum += double(s[std::size_t(i)]) * s[std::size_t(i)];
        if (i - from >= kWindow) sum -= double(s[std::size_t(i - kWindow)]) * s[std::size_t(i - kWindow)];
        if (i - from + 1 < kWindow || sum <= double(kLoud) * kLoud * kWindow) continue;
        if (spans.empty() || i + 1 - spans.back().end >= gap) spans.push_back({i + 1 - kWindow, i + 1});
        spans.back().end = i + 1;
    }
    return spans;
}

// From the first loud moment to the end of the last one.
inline Span loudSpan(const std::vector<std::int16_t>& s, long from, long to) {
    const std::vector<Span> spans = loudSpans(s, from, to, long(s.size()));
    return spans.empty() ? Span{} : spans.front();
}

inline double energy(const std::vector<std::int16_t>& s, long from, long count) {
    double e = 0;
    for (long i = std::max(from, 0L); i < std::min(from + count, long(s.size())); ++i)
        e += double(s[std::size_t(i)]) * s[std::size_t(i)];
    return e;
}

// Where in the recording a play of the file lies: the sample where the file's first
// sample went, found near a first guess by how closely the recording's loudness, a
// millisecond at a time, follows the file's (a match of 1 for the same shape). A play
// chopped, doubled or cut short matches well below 1 wherever it is put.
struct Fit {
    long at = 0;
    double match = -1;
};

inline Fit placeOf(const std::vector<std::int16_t>& rec, long guess, const std::vector<std::int16_t>& file) {
    constexpr long block = kRate / 1000;
    const long blocks = long(file.size()) / block;
    auto loudness = [](const std::vector<double>& sums, long at) {
        const long size = long(sums.size()) - 1;
        const long from = std::clamp(at, 0L, size), to = std::clamp(at + block, 0L, size);
        return std::sqrt((sums[std::size_t(to)] - sums[std::size_t(from)]) / double(block));
    };
    auto sumsOf = [](const std::vector<std::int16_t>& s) {
        std::vector<double> sums(s.size() + 1, 0.0);
        for (std::size_t i = 0; i < s.size(); ++i) sums[i + 1] = sums[i] + double(s[i]) * s[i];
        return sums;
    };
    const std::vector<double> recSums = sumsOf(rec), fileSums = sumsOf(file);
    std::vector<double> b(std::size_t(blocks), 0.0);
    for (long k = 0; k < blocks; ++k) b[std::size_t(k)] = loudness(fileSums, k * block);
    const double mb = std::accumulate(b.begin(), b.end(), 0.0) / double(blocks);

    Fit best;
    std::vector<double> a(std::size_t(blocks), 0.0);
    for (long at = guess - kRate / 20; at <= guess + kRate / 20; at += 2) {
        for (long k = 0; k < blocks; ++k) a[std::size_t(k)] = loudness(recSums, at + k * block);
        const double ma = std::accumulate(a.begin(), a.end(), 0.0) / double(blocks);
        double ab = 0, aa = 0, bb = 0;
        for (long k = 0; k < blocks; ++k) {
            const double x = a[std::size_t(k)] - ma, y = b[std::size_t(k)] - mb;
            ab += x * y;
            aa += x * x;
            bb += y * y;
        }
        const double match = aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
        if (match > best.match) best = {at, match};
    }
    return best;
}

// Whether the recording holds the whole file, placed where it started: the loud part as
// long as the file's, and its loudness following the file's.
inline void expectHeardWhole(const std::vector<std::int16_t>& rec, const Span& heard,
                             const std::vector<std::int16_t>& file, Fit* placed = nullptr) {
    const Span inFile = loudSpan(file, 0, long(file.size()));
    ASSERT_FALSE(heard.empty()) << "not heard";
    EXPECT_NEAR(heard.seconds(), inFile.seconds(), kLengthTolerance);
    const Fit fit = placeOf(rec, heard.first - inFile.first, file);
    EXPECT_GE(fit.match, kSameShape);
    if (placed) *placed = fit;
}

// How much of the file's first 5 ms the recording holds where the file was placed, to
// the sample: 1 when they are all there. The place is first made exact, within 10 ms, by
// the waveform itself, which a cut at the start leaves where it was for the rest.
inline double startKept(const std::vector<std::int16_t>& rec, long roughly, const std::vector<std::int16_t>& file) {
    const long n = long(file.size());
    long at = roughly;
    double best = -1;
    for (long lag = roughly - kRate / 100; lag <= roughly + kRate / 100; ++lag) {
        double ab = 0, aa = 0, bb = 0;
        for (long i = 0; i < n && lag + i < long(rec.size()); ++i) {
            if (lag + i < 0) continue;
            const double a = rec[std::size_t(lag + i)], b = file[std::size_t(i)];
            ab += a * b;
            aa += a * a;
            bb += b * b;
        }
        const double c = aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
        if (c > best) best = c, at = lag;
    }
    const long head = kRate / 200;
    // Against the whole sound's: the way to the sink may make the sound a little louder or softer.
    const double whole = energy(rec, at, n) / energy(file, 0, n);
    return energy(rec, at, head) / energy(file, 0, head) / whole;
}

}  // namespace testing_support
