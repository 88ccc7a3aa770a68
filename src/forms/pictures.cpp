#include "forms/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace forms {
namespace {

using platform::Pixel;
using platform::rgb;

// The four colours every die picture is drawn with.
constexpr Pixel kBlack = rgb(0, 0, 0);
constexpr Pixel kWhite = rgb(255, 255, 255);
constexpr Pixel kLightGrey = rgb(192, 192, 192);
constexpr Pixel kDarkGrey = rgb(128, 128, 128);
constexpr Pixel kClear = 0;

// The toolbar's mask colour: the toolbar shows its own face through these pixels.
constexpr Pixel kMask = 0x00C0C0C0u;

// The rest of the 16-colour palette that the toolbar icons use.
constexpr Pixel kRed = rgb(255, 0, 0);
constexpr Pixel kYellow = rgb(255, 255, 0);
constexpr Pixel kBlue = rgb(0, 0, 255);
constexpr Pixel kNavy = rgb(0, 0, 128);

constexpr int kDie = 32;

// Small drawing primitives; everything outside the picture is clipped.
struct Canvas {
    platform::Picture pic;

    Canvas(int w, int h, Pixel fill) : pic(w, h, fill) {}

    void set(int x, int y, Pixel c) {
        if (x >= 0 && y >= 0 && x < pic.width && y < pic.height) pic.at(x, y) = c;
    }
    void fill(int x, int y, int w, int h, Pixel c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) set(i, j, c);
    }
    // A straight line drawn with a square brush `thick` pixels wide.
    void line(double x0, double y0, double x1, double y1, Pixel c, int thick = 1) {
        const int steps = int(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))) * 2 + 1;
        for (int s = 0; s <= steps; ++s) {
            const double t = double(s) / steps;
            const int x = int(std::lround(x0 + (x1 - x0) * t));
            const int y = int(std::lround(y0 + (y1 - y0) * t));
            fill(x - (thick - 1) / 2, y - (thick - 1) / 2, thick, thick, c);
        }
    }
    // Fills every pixel whose centre lies inside the polygon.
    void polygon(const std::vector<std::pair<double, double>>& pts, Pixel c) {
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x)
                if (inside(pts, x + 0.5, y + 0.5)) set(x, y, c);
    }
    void outline(const std::vector<std::pair<double, double>>& pts, Pixel c) {
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            line(a.first, a.second, b.first, b.second, c);
        }
    }
    void disc(double cx, double cy, double r, Pixel c) {
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) set(x, y, c);
    }
    // A ring of the given width between two angles (degrees, 0 to the right, clockwise
    // as the picture's rows run down).
    void arc(double cx, double cy, double r, double width, double from, double to, Pixel c) {
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double a = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
                if (std::abs(std::hypot(dx, dy) - r) <= width / 2 && a >= from && a <= to) set(x, y, c);
            }
    }
    // Copies the opaque pixels of another picture with its top-left corner at (x, y).
    void blit(const platform::Picture& src, int x, int y) {
        for (int j = 0; j < src.height; ++j)
            for (int i = 0; i < src.width; ++i)
                if (src.at(i, j) >> 24) set(x + i, y + j, src.at(i, j));
    }

    static bool inside(const std::vector<std::pair<double, double>>& pts, double x, double y) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    }
};

// ---------------------------------------------------------------------------------------
// Dice

// A pip layout on the 3 x 3 grid of places a pip can take, (column, row) from 0 to 2.
// The turned layouts are faces 2 and 3 seen a quarter turn round, on the other diagonal.
enum class Pips { One, Two, Three, Four, Five, Six, TwoTurned, ThreeTurned };

std::vector<std::pair<int, int>> pipCells(Pips pips) {
    switch (pips) {
    case Pips::One: return {{1, 1}};
    case Pips::Two: return {{2, 0}, {0, 2}};
    case Pips::Three: return {{2, 0}, {1, 1}, {0, 2}};
    case Pips::Four: return {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
    case Pips::Five: return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
    case Pips::Six: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}};
    case Pips::TwoTurned: return {{0, 0}, {2, 2}};
    case Pips::ThreeTurned: return {{0, 0}, {1, 1}, {2, 2}};
    }
    return {};
}

// Where a pip's top-left pixel lies on a whole face, by grid place.
constexpr std::array<int, 3> kPipAt = {7, 14, 21};

// The same along the squeezed direction of a mid-turn frame, in its white half (rows or
// columns 1 to 15) and its grey half (16 to 30, whose last two are bevel).
constexpr std::array<int, 3> kWhiteHalfAt = {3, 7, 11};
constexpr std::array<int, 3> kGreyHalfAt = {17, 21, 25};
constexpr int kHalf = 16;  // the first row or column of the grey half

// A hole: black along its top and left, where the light cannot reach, dark grey inside.
void sunkenPip(Canvas& c, int x, int y, int w, int h) {
    c.fill(x, y, w, h, kDarkGrey);
    c.fill(x, y, w, 1, kBlack);
    c.fill(x, y, 1, h, kBlack);
}

// The die's body: black outline with clear corners, two-pixel bevel, light-grey face.
// The bevel's white and dark grey meet on the diagonal from the top-right to the
// bottom-left corner, so the die looks lit from the top left.
Canvas blankDie(bool pressed) {
    Canvas c(kDie, kDie, kLightGrey);
    for (int y = 0; y < kDie; ++y)
        for (int x = 0; x < kDie; ++x) {
            const bool edge = x == 0 || y == 0 || x == kDie - 1 || y == kDie - 1;
            const bool bevel = x <= 2 || y <= 2 || x >= kDie - 3 || y >= kDie - 3;
            if (edge) {
                c.set(x, y, kBlack);
            } else if (bevel) {
                const bool lit = x + y <= kDie - 2;
                c.set(x, y, lit != pressed ? kWhite : kDarkGrey);
            }
        }
    for (int x : {0, kDie - 1})
        for (int y : {0, kDie - 1}) c.set(x, y, kClear);
    return c;
}

platform::Picture drawFace(Pips pips, bool pressed) {
    Canvas c = blankDie(pressed);
    for (auto [i, j] : pipCells(pips)) sunkenPip(c, kPipAt[i], kPipAt[j], 4, 4);
    return c.pic;
}

Pips facePips(int face) {
    if (face < 1 || face > 6) throw std::out_of_range("no die face " + std::to_string(face));
    return Pips(face - 1);
}

// A die half-way between two faces. Split across, the face coming over the top edge is
// the white upper half and the face going down is the grey lower half; split down, the
// same from left to right. Both faces are squeezed into their halves: pips 3 pixels
// high across, 2 pixels wide down. The white half is in full light, so its pips show
// only as a dark-grey top and left edge; the grey half still has its bevel and its
// sunken pips.
enum class Split { Across, Down };

struct MidTurn {
    std::string_view name;
    Split split;
    Pips white;
    Pips grey;
};

// Faces 2 and 3 are drawn the way round of the resting picture the frame turns from or
// to (the face picture or its quarter-turned twin), so the pips do not jump sideways.
constexpr std::array<MidTurn, 27> kMidTurns = {{
    {"r1_3", Split::Down, Pips::One, Pips::ThreeTurned},
    {"r1_4", Split::Down, Pips::One, Pips::Four},
    {"r1_5", Split::Across, Pips::Five, Pips::One},
    {"r2_1", Split::Across, Pips::One, Pips::TwoTurned},
    {"r2_1x", Split::Down, Pips::One, Pips::Two},
    {"r2_3x", Split::Across, Pips::Two, Pips::ThreeTurned},
    {"r2_4", Split::Down, Pips::TwoTurned, Pips::Four},
    {"r3_1", Split::Down, Pips::ThreeTurned, Pips::One},
    {"r3_2", Split::Down, Pips::Three, Pips::TwoTurned},
    {"r3_5x", Split::Across, Pips::ThreeTurned, Pips::Five},
    {"r4_1", Split::Down, Pips::Four, Pips::One},
    {"r4_2", Split::Down, Pips::Four, Pips::TwoTurned},
    {"r4_2x", Split::Across, Pips::Four, Pips::Two},
    {"r4_5", Split::Down, Pips::Four, Pips::Five},
    {"r4_5x", Split::Across, Pips::Five, Pips::Four},
    {"r5_3", Split::Down, Pips::Five, Pips::Three},
    {"r5_3x", Split::Across, Pips::Five, Pips::ThreeTurned},
    {"r5_4x", Split::Across, Pips::Four, Pips::Five},
    {"r5_6", Split::Across, Pips::Six, Pips::Five},
    {"r6_2", Split::Across, Pips::TwoTurned, Pips::Six},
    {"r6x_2", Split::Down, Pips::Six, Pips::Two},
    {"r6x_3", Split::Across, Pips::Six, Pips::Three},
    {"r6x_4", Split::Across, Pips::Four, Pips::Six},
    {"r6x_4x", Split::Across, Pips::Six, Pips::Four},
    {"r6x_5", Split::Down, Pips::Five, Pips::Six},
    // Kept by the window but never shown: the twins of r2_3x and r3_2 the other way round.
    {"r2_3", Split::Across, Pips::TwoTurned, Pips::Three},
    {"r3_2x", Split::Down, Pips::ThreeTurned, Pips::Two},
}};

platform::Picture drawMidTurn(const MidTurn& f) {
    Canvas c = blankDie(false);
    const bool across = f.split == Split::Across;
    if (across)
        c.fill(1, 1, kDie - 2, kHalf - 1, kWhite);
    else
        c.fill(1, 1, kHalf - 1, kDie - 2, kWhite);

    const int w = across ? 4 : 2;
    const int h = across ? 3 : 4;
    auto place = [&](std::pair<int, int> cell, const std::array<int, 3>& squeezed) {
        return across ? std::pair{kPipAt[cell.first], squeezed[cell.second]}
                      : std::pair{squeezed[cell.first], kPipAt[cell.second]};
    };
    for (auto cell : pipCells(f.white)) {
        const auto [x, y] = place(cell, kWhiteHalfAt);
        c.fill(x, y, w, 1, kDarkGrey);
        c.fill(x, y, 1, h, kDarkGrey);
    }
    for (auto cell : pipCells(f.grey)) {
        const auto [x, y] = place(cell, kGreyHalfAt);
        sunkenPip(c, x, y, w, h);
    }
    return c.pic;
}

// ---------------------------------------------------------------------------------------
// Lettering for the logo: a 5 x 7 block font with just the glyphs the logo spells.

struct Glyph {
    char ch;
    std::array<std::string_view, 7> rows;
};

constexpr std::array<Glyph, 9> kGlyphs = {{
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
}};

const Glyph& glyph(char ch) {
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch) return g;
    throw std::out_of_range(std::string("no glyph for ") + ch);
}

constexpr int kGlyphW = 5, kGlyphH = 7;

int textWidth(std::string_view text, int scale, int gap) {
    return int(text.size()) * (kGlyphW * scale + 1) + (int(text.size()) - 1) * gap;
}

// Draws one letter in blocks of scale x scale pixels, each grown by a pixel to the right
// and down so the strokes come out bold, with a dark shadow below right so the letters
// stand off the cloth and a lighter top edge for a little depth.
void letter(Canvas& c, char ch, int x, int y, int scale, Pixel colour, Pixel shadow, Pixel shine) {
    const Glyph& g = glyph(ch);
    auto inked = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < kGlyphW && j < kGlyphH && g.rows[std::size_t(j)][std::size_t(i)] == '#';
    };
    for (int off : {2, 0})
        for (int j = 0; j < kGlyphH; ++j)
            for (int i = 0; i < kGlyphW; ++i)
                if (inked(i, j))
                    c.fill(x + i * scale + off, y + j * scale + off, scale + 1, scale + 1, off ? shadow : colour);
    for (int j = 0; j < kGlyphH; ++j)
        for (int i = 0; i < kGlyphW; ++i)
            if (inked(i, j) && !inked(i, j - 1)) c.fill(x + i * scale, y + j * scale, scale + 1, 1, shine);
}

Pixel mix(Pixel a, Pixel b, double t) {
    auto ch = [&](int shift) {
        const double va = double((a >> shift) & 0xFF), vb = double((b >> shift) & 0xFF);
        return int(std::lround(va + (vb - va) * t));
    };
    return rgb(ch(16), ch(8), ch(0));
}

// ---------------------------------------------------------------------------------------
// Toolbar icons

using Points = std::vector<std::pair<double, double>>;

void sheet(Canvas& c, int left, int top, int right, int bottom, int fold) {
    const Points body = {{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}};
    c.polygon(
        {{left, top}, {right - fold + 1, top}, {right + 1, top + fold}, {right + 1, bottom + 1}, {left, bottom + 1}},
        kWhite);
    c.outline(body, kBlack);
    if (fold > 0) {
        c.line(right - fold, top, right - fold, top + fold, kBlack);
        c.line(right - fold, top + fold, right, top + fold, kBlack);
    }
}

platform::Picture newGameIcon() {
    Canvas c(32, 32, kMask);
    sheet(c, 5, 1, 26, 30, 6);
    // A die of four pips, lit from the top left like the dice on the table.
    c.fill(9, 12, 14, 14, kDarkGrey);
    c.outline({{9, 12}, {22, 12}, {22, 25}, {9, 25}}, kBlack);
    c.line(10, 13, 21, 13, kWhite);
    c.line(10, 13, 10, 24, kWhite);
    for (auto [x, y] : {std::pair{12, 15}, {18, 15}, {12, 21}, {18, 21}}) c.fill(x, y, 2, 2, kBlack);
    return c.pic;
}

platform::Picture quitIcon() {
    Canvas c(32, 32, kMask);
    c.fill(11, 1, 19, 31, kBlack);  // the frame
    c.fill(13, 3, 15, 29, kBlue);   // the doorway
    // The leaf swung open toward us: its free edge is nearer, so it looks taller.
    const Points leaf = {{13, 3}, {3, 0.5}, {3, 31.5}, {13, 31}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (Canvas::inside(leaf, x + 0.5, y + 0.5)) c.set(x, y, ((x / 3 + y / 3) % 2) ? kBlack : kYellow);
    c.outline({{13, 3}, {3, 1}, {3, 31}, {13, 31}}, kBlack);
    c.fill(4, 14, 5, 5, kBlack);
    c.fill(5, 15, 3, 3, kYellow);  // the knob
    return c.pic;
}

Canvas speaker() {
    Canvas c(32, 32, kMask);
    c.fill(2, 11, 7, 10, kDarkGrey);
    c.outline({{2, 11}, {8, 11}, {8, 20}, {2, 20}}, kBlack);
    c.polygon({{9, 11}, {17, 3}, {17, 29}, {9, 21}}, kYellow);
    c.outline({{8, 11}, {16, 3}, {16, 28}, {8, 20}}, kBlack);
    for (double r : {5.0, 9.0, 13.0}) c.arc(16.5, 16, r, 1.6, -50, 50, kBlack);
    return c;
}

platform::Picture soundOnIcon() { return speaker().pic; }

platform::Picture soundOffIcon() {
    Canvas c = speaker();
    c.line(4, 4, 27, 27, kRed, 3);
    c.line(27, 4, 4, 27, kRed, 3);
    return c.pic;
}

platform::Picture listIcon() {
    Canvas c(32, 32, kMask);
    sheet(c, 3, 1, 23, 30, 0);
    // Lines of writing, broken into words.
    // clang-format off
    const std::array<std::array<int, 4>, 7> words = {{
        {6, 11, 13, 20}, {6, 9, 11, 19}, {6, 14, 16, 20}, {6, 10, 12, 17},
        {6, 12, 14, 20}, {6, 8, 10, 18}, {6, 13, 0, 0},
    }};
    // clang-format on
    for (std::size_t k = 0; k < words.size(); ++k) {
        const int y = 5 + int(k) * 3;
        c.line(words[k][0], y, words[k][1], y, kNavy);
        if (words[k][3] > 0) c.line(words[k][2], y, words[k][3], y, kNavy);
    }
    // The pen, lying across the sheet from the top right down to its tip.
    const double ax = 29, ay = 4, bx = 13, by = 23;
    c.line(ax, ay, bx, by, kBlack, 5);
    c.line(ax, ay, bx, by, kYellow, 3);
    c.line(ax - 3.0, ay + 3.6, ax - 4.5, ay + 5.4, kRed, 3);  // the band near its end
    c.polygon({{bx - 2, by - 2}, {bx + 2, by + 2}, {bx - 4, by + 6}}, kDarkGrey);
    c.line(bx - 4, by + 6, bx - 2, by + 4, kBlack, 2);  // the point
    return c.pic;
}

platform::Picture aboutIcon() {
    Canvas c(32, 32, kMask);
    c.disc(16, 16, 15, kBlack);
    c.disc(16, 16, 13, kBlue);
    c.disc(16, 8.5, 2.3, kWhite);
    c.fill(15, 13, 3, 11, kWhite);
    c.fill(13, 13, 2, 2, kWhite);
    c.fill(13, 23, 7, 2, kWhite);
    return c.pic;
}

}  // namespace

platform::Picture facePicture(int face) { return drawFace(facePips(face), false); }

platform::Picture heldFacePicture(int face) { return drawFace(facePips(face), true); }

platform::Picture rollFramePicture(std::string_view name) {
    if (name == "r2x") return drawFace(Pips::TwoTurned, false);
    if (name == "r3x") return drawFace(Pips::ThreeTurned, false);
    if (name == "r6x") return drawFace(Pips::Six, false);
    for (const MidTurn& f : kMidTurns)
        if (f.name == name) return drawMidTurn(f);
    throw std::out_of_range("no roll frame " + std::string(name));
}

platform::Picture programIcon() { return facePicture(4); }

platform::Picture logoPicture() {
    constexpr int kW = 151, kH = 94;
    Canvas c(kW, kH, 0);
    // Green cloth in a wooden rim, as on a dice table.
    const Pixel clothTop = rgb(16, 128, 64), clothBottom = rgb(4, 64, 32);
    for (int y = 0; y < kH; ++y) c.fill(0, y, kW, 1, mix(clothTop, clothBottom, double(y) / (kH - 1)));
    for (int k = 0; k < 3; ++k) {
        const Pixel wood = k == 1 ? rgb(176, 112, 48) : rgb(112, 64, 16);
        c.outline({{k, k}, {kW - 1 - k, k}, {kW - 1 - k, kH - 1 - k}, {k, kH - 1 - k}}, wood);
    }

    const int scale = 3, gap = 3;
    const std::array<Pixel, 6> rainbow = {rgb(255, 64, 64),  rgb(255, 160, 0),  rgb(255, 240, 0),
                                          rgb(96, 224, 255), rgb(80, 144, 255), rgb(255, 96, 224)};
    const Pixel shadow = rgb(0, 32, 16);
    auto word = [&](std::string_view text, int y, std::size_t firstColour) {
        int x = (kW - textWidth(text, scale, gap)) / 2;
        for (std::size_t k = 0; k < text.size(); ++k) {
            const Pixel colour = rainbow[(firstColour + k) % rainbow.size()];
            letter(c, text[k], x, y, scale, colour, shadow, mix(colour, rgb(255, 255, 255), 0.6));
            x += kGlyphW * scale + 1 + gap;
        }
    };
    word("PLENTA", 6, 0);
    word("VEXLO", 33, 2);

    // Three dice thrown on the cloth below the name.
    const std::array<int, 3> faces = {5, 6, 3};
    for (std::size_t k = 0; k < faces.size(); ++k) {
        const int x = 23 + int(k) * 38, y = 59 - (k == 1 ? 1 : 0);
        c.fill(x + 3, y + 3, kDie - 2, kDie - 2, shadow);  // their shadows on the cloth
        c.blit(facePicture(faces[k]), x, y);
    }
    return c.pic;
}

platform::Picture toolbarImage(int index) {
    switch (index) {
    case 1: return newGameIcon();
    case 2: return quitIcon();
    case 3: return soundOnIcon();
    case 4: return soundOffIcon();
    case 5: return listIcon();
    case 6: return aboutIcon();
    }
    throw std::out_of_range("no toolbar image " + std::to_string(index));
}

platform::Picture sixAlikeCursorPicture() {
    Canvas c(32, 32, kClear);
    // A rounded die, ivory with a warm shade on its lower right, grinning at six of a kind.
    const double r = 6;
    auto roundedSquare = [&](double inset, Pixel colour) {
        const double lo = 1 + inset, hi = 31 - inset, rr = r - inset;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double cx = std::clamp(px, lo + rr, hi - rr), cy = std::clamp(py, lo + rr, hi - rr);
                if (px >= lo && px <= hi && py >= lo && py <= hi && std::hypot(px - cx, py - cy) <= rr)
                    c.set(x, y, colour);
            }
    };
    roundedSquare(0, kBlack);
    roundedSquare(1, rgb(224, 200, 150));
    roundedSquare(2.5, rgb(255, 250, 232));
    c.disc(11, 11.5, 2.8, kBlack);
    c.disc(21, 11.5, 2.8, kBlack);
    c.set(10, 10, kWhite);
    c.set(20, 10, kWhite);
    c.disc(8, 18, 2, rgb(255, 150, 150));
    c.disc(24, 18, 2, rgb(255, 150, 150));
    c.arc(16, 15.5, 8, 2.2, 25, 155, kBlack);
    return c.pic;
}

}  // namespace forms
