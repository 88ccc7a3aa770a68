// The dice pictures are how a player reads the game, so their pixels are checked against
// how a die face is drawn; the sound and cursor files must be valid for any reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "animation/roll_paths.h"
#include "forms/media.h"
#include "forms/pictures.h"

namespace {

using platform::Pixel;
using platform::rgb;

// Besides transparency, die pictures are built from these four opaque colours.
constexpr Pixel kBlack = rgb(0, 0, 0);
constexpr Pixel kWhite = rgb(255, 255, 255);
constexpr Pixel kLightGrey = rgb(192, 192, 192);
constexpr Pixel kDarkGrey = rgb(128, 128, 128);

// A pixel counts as clear when its top byte, the alpha, is zero.
bool transparent(Pixel p) { return (p >> 24) == 0; }

// The two-pixel ring just inside the outline: x and y in 1..30 and within two of an edge. For
// example (1,15) and (29,29) are in it, (3,3) is not.
bool inBevel(int x, int y) {
    const bool inside = x >= 1 && y >= 1 && x <= 30 && y <= 30;
    return inside && (x <= 2 || y <= 2 || x >= 29 || y >= 29);
}

// The top-left corner of a 4 by 4 pip.
struct Pip {
    int x, y;
};

// Index face - 1 gives that face's pip corners, e.g. face 2 draws pips at (21,7) and (7,21).
const std::vector<std::vector<Pip>> kFacePips = {
    {{14, 14}},
    {{21, 7}, {7, 21}},
    {{21, 7}, {14, 14}, {7, 21}},
    {{7, 7}, {21, 7}, {7, 21}, {21, 21}},
    {{7, 7}, {21, 7}, {14, 14}, {7, 21}, {21, 21}},
    {{7, 7}, {21, 7}, {7, 14}, {21, 14}, {7, 21}, {21, 21}},
};

// Every die picture: 32 x 32, a black outline, clear corners.
void expectDieOutline(const platform::Picture& p) {
    // ASSERT stops before at() is called outside a picture of another size.
    ASSERT_EQ(p.width, 32);
    ASSERT_EQ(p.height, 32);
    // The four corner pixels are clear, and the rest of the edge rows and columns are black.
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) EXPECT_TRUE(transparent(p.at(x, y)));
    for (int k = 1; k < 31; ++k) {
        EXPECT_EQ(p.at(k, 0), kBlack);
        EXPECT_EQ(p.at(k, 31), kBlack);
        EXPECT_EQ(p.at(0, k), kBlack);
        EXPECT_EQ(p.at(31, k), kBlack);
    }
}

// The die's frame, bevel and face, whatever pips it shows.
void expectRaisedDie(const platform::Picture& p) {
    // In the bevel, a pixel is white where x + y <= 30 and dark grey where x + y >= 31. For
    // example (29,1) is white but (30,1) is grey, and (1,29) is white but (2,29) is grey. Inside
    // the bevel the face is light grey.
    expectDieOutline(p);
    // The white and the dark grey of the bevel meet on the diagonal.
    struct Case {
        int x, y;
        Pixel colour;
    };
    // clang-format off
    for (const Case& c : std::vector<Case>{{1, 1, kWhite},     {29, 1, kWhite},     {30, 1, kDarkGrey},
                                           {28, 2, kWhite},    {29, 2, kDarkGrey},  {2, 15, kWhite},
                                           {29, 15, kDarkGrey}, {1, 29, kWhite},     {2, 29, kDarkGrey},
                                           {1, 30, kDarkGrey},  {30, 30, kDarkGrey}, {3, 3, kLightGrey},
                                           {28, 28, kLightGrey}})
        // clang-format on
        EXPECT_EQ(p.at(c.x, c.y), c.colour) << "at " << c.x << "," << c.y;
}

// A pip is 16 pixels: a black top row and left column (7 pixels) around a 3 by 3 dark-grey block
// (9). Any other non-light-grey pixel on the 26 by 26 face makes the count wrong.
void expectFacePips(const platform::Picture& p, const std::vector<Pip>& pips) {
    int marked = 0;
    for (int y = 3; y <= 28; ++y)
        for (int x = 3; x <= 28; ++x) marked += p.at(x, y) != kLightGrey;
    EXPECT_EQ(marked, 16 * int(pips.size())) << "nothing but the pips is drawn on the face";
    for (const Pip& pip : pips) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(p.at(pip.x + k, pip.y), kBlack);
            EXPECT_EQ(p.at(pip.x, pip.y + k), kBlack);
        }
        for (int j = 1; j < 4; ++j)
            for (int i = 1; i < 4; ++i) EXPECT_EQ(p.at(pip.x + i, pip.y + j), kDarkGrey);
    }
}

// Faces 1 to 6 are checked for frame and pips. The program icon must equal face 4's pixels, and
// faces 0 and 7 must throw.
TEST(FacePictures, EachFaceIsARaisedDieWithItsPips) {
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE("face " + std::to_string(face));
        const platform::Picture p = forms::facePicture(face);
        expectRaisedDie(p);
        expectFacePips(p, kFacePips[std::size_t(face - 1)]);
    }
    EXPECT_EQ(forms::programIcon().pixels, forms::facePicture(4).pixels);
    EXPECT_THROW(forms::facePicture(0), std::out_of_range);
    EXPECT_THROW(forms::facePicture(7), std::out_of_range);
}

// A held face must equal the raised one everywhere except the bevel ring, where white becomes dark
// grey and anything else becomes white.
TEST(FacePictures, AHeldFaceSwapsTheBevelColoursOnly) {
    for (int face = 1; face <= 6; ++face) {
        const platform::Picture up = forms::facePicture(face);
        const platform::Picture down = forms::heldFacePicture(face);
        ASSERT_EQ(down.pixels.size(), up.pixels.size());
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                Pixel want = up.at(x, y);
                if (inBevel(x, y)) want = want == kWhite ? kDarkGrey : kWhite;
                ASSERT_EQ(down.at(x, y), want) << "face " << face << " at " << x << "," << y;
            }
    }
}

// r6x must be pixel for pixel face 6. r2x and r3x place their pips on the other diagonal from
// faces 2 and 3: (7,7) and (21,21) instead of (21,7) and (7,21).
TEST(RollFrames, TheQuarterTurnedFaces) {
    EXPECT_EQ(forms::rollFramePicture("r6x").pixels, forms::facePicture(6).pixels);
    const platform::Picture r2x = forms::rollFramePicture("r2x");
    const platform::Picture r3x = forms::rollFramePicture("r3x");
    expectRaisedDie(r2x);
    expectRaisedDie(r3x);
    expectFacePips(r2x, {{7, 7}, {21, 21}});
    expectFacePips(r3x, {{7, 7}, {14, 14}, {21, 21}});
    EXPECT_THROW(forms::rollFramePicture("r7_1"), std::out_of_range);
}

// A mid-turn frame: which way it is split, and which face each half shows. A pip in the
// white half is a dark-grey top and left edge; one in the grey half is sunken, with a
// black top and left edge. Squeezed, a pip has 6 such edge pixels across, 5 down.
struct MidTurnCase {
    // A frame name as animation::frameName gives it.
    const char* name;
    // True when the halves lie above and below each other. The at() lambda below turns a frame
    // split down into this layout.
    bool across;
    // The number of pips in the white half; greyFace is the number in the grey half.
    int whiteFace;
    int greyFace;
};

// clang-format off
const std::vector<MidTurnCase> kMidTurns = {
    {"r1_3", false, 1, 3},  {"r1_4", false, 1, 4},  {"r1_5", true, 5, 1},   {"r2_1", true, 1, 2},
    {"r2_1x", false, 1, 2}, {"r2_3x", true, 2, 3},  {"r2_4", false, 2, 4},  {"r3_1", false, 3, 1},
    {"r3_2", false, 3, 2},  {"r3_5x", true, 3, 5},  {"r4_1", false, 4, 1},  {"r4_2", false, 4, 2},
    {"r4_2x", true, 4, 2},  {"r4_5", false, 4, 5},  {"r4_5x", true, 5, 4},  {"r5_3", false, 5, 3},
    {"r5_3x", true, 5, 3},  {"r5_4x", true, 4, 5},  {"r5_6", true, 6, 5},   {"r6_2", true, 2, 6},
    {"r6x_2", false, 6, 2}, {"r6x_3", true, 6, 3},  {"r6x_4", true, 4, 6},  {"r6x_4x", true, 6, 4},
    {"r6x_5", false, 5, 6},
};
// clang-format on

TEST(RollFrames, MidTurnFramesSplitIntoAWhiteAndAGreyHalf) {
    // Records every name tested from kMidTurns, to check against the animation's full frame list
    // afterwards.
    std::set<std::string_view> covered;
    for (const MidTurnCase& c : kMidTurns) {
        SCOPED_TRACE(c.name);
        covered.insert(c.name);
        const platform::Picture p = forms::rollFramePicture(c.name);
        expectDieOutline(p);

        // (x, y) in the frame split across; a frame split down is the same turned over
        // its diagonal.
        auto at = [&](int u, int v) { return c.across ? p.at(u, v) : p.at(v, u); };
        EXPECT_EQ(at(30, 14), kWhite) << "the white half has no dark bevel";
        EXPECT_EQ(at(15, 15), kWhite);
        EXPECT_EQ(at(4, 16), kLightGrey);
        EXPECT_EQ(at(15, 28), kLightGrey);
        EXPECT_EQ(at(30, 20), kDarkGrey) << "the grey half keeps its bevel";
        EXPECT_EQ(at(15, 30), kDarkGrey);

        // Each white-half pip adds perPip dark-grey pixels, and each grey-half pip adds perPip
        // black ones. For example r1_5 (across, white 5, grey 1) expects 30 and 6. Since only rows
        // 1 to 30 are counted, the outline's black is left out.
        int whiteEdges = 0, greyHoles = 0;
        for (int v = 1; v <= 30; ++v)
            for (int u = 1; u <= 30; ++u) {
                if (v < 16) {
                    whiteEdges += at(u, v) == kDarkGrey;
                    EXPECT_NE(at(u, v), kLightGrey);
                } else {
                    greyHoles += at(u, v) == kBlack;
                }
            }
        const int perPip = c.across ? 6 : 5;
        EXPECT_EQ(whiteEdges, perPip * c.whiteFace);
        EXPECT_EQ(greyHoles, perPip * c.greyFace);
    }
    // Every frame a roll can show is either a face turned a quarter or in this table; the
    // two that no rule names are drawn as dice all the same.
    for (int i = 1; i < animation::kFrameCount; ++i) {
        // Only frames whose name starts with 'r' are die pictures; the loop starts at frame 1.
        const std::string_view name = animation::frameName(animation::Frame(i));
        if (name[0] != 'r') continue;
        // These two frames are only checked for the die outline.
        if (name == "r2_3" || name == "r3_2x")
            expectDieOutline(forms::rollFramePicture(name));
        else
            EXPECT_TRUE(covered.count(name) || name == "r2x" || name == "r3x" || name == "r6x") << name;
    }
}

// The logo must be 151 by 94 with more than 10 distinct colours. The six toolbar images must be 32
// by 32, all different, and each have some clear pixels and more than 100 opaque ones.
TEST(OtherPictures, LogoAndToolbarImages) {
    const platform::Picture logo = forms::logoPicture();
    EXPECT_EQ(logo.width, 151);
    EXPECT_EQ(logo.height, 94);
    EXPECT_GT(std::set<Pixel>(logo.pixels.begin(), logo.pixels.end()).size(), 10u);

    std::set<std::vector<Pixel>> distinct;
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const platform::Picture p = forms::toolbarImage(i);
        ASSERT_EQ(p.width, 32);
        ASSERT_EQ(p.height, 32);
        int clear = 0;
        for (Pixel px : p.pixels) clear += transparent(px);
        EXPECT_GT(clear, 0);
        EXPECT_LT(clear, 32 * 32 - 100);
        distinct.insert(p.pixels);
    }
    EXPECT_EQ(distinct.size(), 6u);
    // Counts pure red pixels only.
    auto reds = [](const platform::Picture& p) {
        int n = 0;
        for (Pixel px : p.pixels) n += px == rgb(255, 0, 0);
        return n;
    };
    EXPECT_EQ(reds(forms::toolbarImage(3)), 0);
    EXPECT_GT(reds(forms::toolbarImage(4)), 40) << "sound off is crossed out in red";
    EXPECT_THROW(forms::toolbarImage(7), std::out_of_range);
}

// Reads a little-endian 16-bit value. Going through uint8_t stops bytes above 127 from
// sign-extending.
unsigned u16(const std::string& b, std::size_t at) {
    return unsigned(std::uint8_t(b[at])) | unsigned(std::uint8_t(b[at + 1])) << 8;
}
// A little-endian 32-bit value, built from two 16-bit halves.
std::uint32_t u32(const std::string& b, std::size_t at) { return u16(b, at) | std::uint32_t(u16(b, at + 2)) << 16; }

// Each generator must give the same samples on every call. Its length in seconds, samples over
// kSoundRate, must fall in the case's range, and its peak must be above 8000 and below 32767.
TEST(Media, SoundsAreValidWavesOfTheirLength) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> (*make)();
        double minSeconds, maxSeconds;
    };
    for (const Case& c : std::vector<Case>{{"pop", forms::popSound, 0.05, 0.15},
                                           {"dice", forms::diceRattleSound, 0.4, 0.9},
                                           {"applause", forms::applauseSound, 1.5, 3.0}}) {
        SCOPED_TRACE(c.name);
        const std::vector<std::int16_t> samples = c.make();
        EXPECT_EQ(samples, c.make()) << "the same on every run";
        const double seconds = double(samples.size()) / forms::kSoundRate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 8000) << "audible";
        EXPECT_LT(peak, 32767) << "not clipped";

        const std::string wav = forms::makeWav(samples);
        // A WAV file here is a 44-byte header followed by 2 bytes per 16-bit mono sample.
        ASSERT_EQ(wav.size(), 44 + 2 * samples.size());
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        // The RIFF size counts everything after its own 8 bytes.
        EXPECT_EQ(u32(wav, 4), wav.size() - 8);
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(u32(wav, 16), 16u);
        EXPECT_EQ(u16(wav, 20), 1u);  // PCM
        EXPECT_EQ(u16(wav, 22), 1u);  // mono
        EXPECT_EQ(u32(wav, 24), 22050u);
        // 44100 bytes per second is 22050 samples of 2 bytes each.
        EXPECT_EQ(u32(wav, 28), 44100u);
        EXPECT_EQ(u16(wav, 32), 2u);
        EXPECT_EQ(u16(wav, 34), 16u);
        EXPECT_EQ(wav.substr(36, 4), "data");
        EXPECT_EQ(u32(wav, 40), 2 * samples.size());
        // Sample 10 sits at byte 44 + 20 = 64.
        EXPECT_EQ(std::int16_t(u16(wav, 44 + 2 * 10)), samples[10]);
    }
}

// The file must be a 6-byte header, one 16-byte directory entry and a 40-byte bitmap header. After
// those come 4 bytes per pixel and a 1-bit mask of 4 bytes per 32-pixel row.
TEST(Media, CursorFileHoldsThePictureAndItsMask) {
    const platform::Picture cursor = forms::sixAlikeCursorPicture();
    ASSERT_EQ(cursor.width, 32);
    ASSERT_EQ(cursor.height, 32);
    const std::string ico = forms::makeIco(cursor);
    ASSERT_EQ(ico.size(), 6u + 16 + 40 + 32 * 32 * 4 + 32 * 4);
    EXPECT_EQ(u16(ico, 0), 0u);
    EXPECT_EQ(u16(ico, 2), 1u);  // an icon
    EXPECT_EQ(u16(ico, 4), 1u);  // one image
    EXPECT_EQ(std::uint8_t(ico[6]), 32);
    EXPECT_EQ(std::uint8_t(ico[7]), 32);
    EXPECT_EQ(u16(ico, 12), 32u);
    // The image is everything after the 22 bytes of header and directory, and it starts at offset
    // 22.
    EXPECT_EQ(u32(ico, 14), ico.size() - 22);
    EXPECT_EQ(u32(ico, 18), 22u);
    EXPECT_EQ(u32(ico, 22), 40u);
    EXPECT_EQ(u32(ico, 26), 32u);
    EXPECT_EQ(u32(ico, 30), 64u);  // colour rows and mask rows
    // Offset 36 is the bitmap header's bits per pixel.
    EXPECT_EQ(u16(ico, 36), 32u);

    // Rows are stored bottom-up, each pixel as blue, green, red, alpha; a set mask bit
    // is a transparent pixel.
    const std::size_t colours = 62, mask = colours + 32 * 32 * 4;
    int clear = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const std::size_t row = std::size_t(31 - y);
            const Pixel stored = u32(ico, colours + (row * 32 + std::size_t(x)) * 4);
            // Each mask row takes 4 bytes, highest bit first. For example x = 9 reads byte 1, bit
            // 6.
            const bool masked = (std::uint8_t(ico[mask + row * 4 + std::size_t(x / 8)]) >> (7 - x % 8)) & 1;
            const Pixel want = cursor.at(x, y);
            EXPECT_EQ(masked, transparent(want)) << x << "," << y;
            // The colours of clear pixels are not compared.
            if (!transparent(want)) {
                EXPECT_EQ(stored, want) << x << "," << y;
            }
            clear += masked;
        }
    EXPECT_GT(clear, 0) << "the rounded corners let the screen through";
    // A 300-pixel width does not fit in the one-byte width field at offset 6, and makeIco rejects
    // it.
    EXPECT_THROW(forms::makeIco(platform::Picture(300, 10)), std::invalid_argument);
}

}  // namespace
