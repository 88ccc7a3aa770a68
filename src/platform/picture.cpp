// Reading the first image of an icon file. The file comes from outside the program, so
// every offset and size in it is checked against the bytes that are really there.
#include "picture.h"

#include <fstream>
#include <optional>

namespace platform {

namespace {

class Bytes {
public:
    explicit Bytes(std::vector<unsigned char> data) : data_(std::move(data)) {}
    std::uint64_t size() const { return data_.size(); }
    bool has(std::uint64_t offset, std::uint64_t length) const {
        return offset <= data_.size() && length <= data_.size() - offset;
    }
    // Callers check has() first.
    unsigned u8(std::uint64_t at) const { return data_[at]; }
    unsigned u16(std::uint64_t at) const { return u8(at) | u8(at + 1) << 8; }
    std::uint32_t u32(std::uint64_t at) const { return u16(at) | std::uint32_t(u16(at + 2)) << 16; }
    std::int32_t i32(std::uint64_t at) const { return std::int32_t(u32(at)); }

private:
    std::vector<unsigned char> data_;
};

constexpr std::uint64_t MaxIconFileSize = 16u << 20;
constexpr int MaxSide = 256;

std::uint64_t rowStride(std::uint64_t width, unsigned bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

Pixel opaque(unsigned r, unsigned g, unsigned b) { return rgb(int(r), int(g), int(b)); }

// Where the parts of a bitmap inside the icon lie: its header, its palette, the colour
// rows and then the 1-bit AND mask rows (set bit = transparent), both stored bottom row
// first. Nothing when the header does not describe an image that fits its bytes.
struct BitmapLayout {
    int width = 0, height = 0;
    unsigned bitsPerPixel = 0;
    std::uint64_t palette = 0, paletteSize = 0;
    std::uint64_t colours = 0, colourStride = 0;
    std::uint64_t mask = 0, maskStride = 0;
    bool hasMask = false;
};

std::optional<BitmapLayout> readLayout(const Bytes& f, std::uint64_t at, std::uint64_t length) {
    if (!f.has(at, 40) || length < 40) return std::nullopt;
    const std::uint32_t headerSize = f.u32(at);
    const std::int32_t width = f.i32(at + 4);
    const std::int32_t doubleHeight = f.i32(at + 8);
    const std::uint32_t compression = f.u32(at + 16);
    const std::uint32_t coloursUsed = f.u32(at + 32);
    if (headerSize < 40 || headerSize > length) return std::nullopt;
    // The height counts the colour rows and the mask rows together.
    if (width < 1 || width > MaxSide || doubleHeight < 2 || doubleHeight > 2 * MaxSide || doubleHeight % 2)
        return std::nullopt;
    if (compression != 0) return std::nullopt;

    BitmapLayout b;
    b.width = width;
    b.height = doubleHeight / 2;
    b.bitsPerPixel = f.u16(at + 14);
    const bool paletted = b.bitsPerPixel == 1 || b.bitsPerPixel == 4 || b.bitsPerPixel == 8;
    if (!paletted && b.bitsPerPixel != 24 && b.bitsPerPixel != 32) return std::nullopt;
    if (paletted) {
        b.paletteSize = coloursUsed ? coloursUsed : 1u << b.bitsPerPixel;
        if (b.paletteSize > (1u << b.bitsPerPixel)) return std::nullopt;
    }

    const std::uint64_t end = at + length;
    b.palette = at + headerSize;
    b.colours = b.palette + b.paletteSize * 4;
    b.colourStride = rowStride(std::uint64_t(width), b.bitsPerPixel);
    b.mask = b.colours + b.colourStride * std::uint64_t(b.height);
    b.maskStride = rowStride(std::uint64_t(width), 1);
    b.hasMask = b.mask + b.maskStride * std::uint64_t(b.height) <= end;
    // A 32-bit image carries its own transparency and may come without a mask.
    if (b.mask > end || (!b.hasMask && b.bitsPerPixel != 32)) return std::nullopt;
    return b;
}

// Pixel x of the colour row that starts at `row`; nothing for an index beyond the palette.
std::optional<Pixel> colourAt(const Bytes& f, const BitmapLayout& b, std::uint64_t row, int x) {
    if (b.bitsPerPixel == 32) {
        const std::uint64_t q = row + std::uint64_t(x) * 4;
        return Pixel(f.u8(q + 3)) << 24 | Pixel(f.u8(q + 2)) << 16 | Pixel(f.u8(q + 1)) << 8 | f.u8(q);
    }
    if (b.bitsPerPixel == 24) {
        const std::uint64_t q = row + std::uint64_t(x) * 3;
        return opaque(f.u8(q + 2), f.u8(q + 1), f.u8(q));
    }
    const std::uint64_t bit = std::uint64_t(x) * b.bitsPerPixel;
    const unsigned shift = 8 - b.bitsPerPixel - unsigned(bit % 8);
    const unsigned index = (f.u8(row + bit / 8) >> shift) & ((1u << b.bitsPerPixel) - 1);
    if (index >= b.paletteSize) return std::nullopt;
    const std::uint64_t c = b.palette + std::uint64_t(index) * 4;
    return opaque(f.u8(c + 2), f.u8(c + 1), f.u8(c));
}

// The mask decides transparency: a set bit clears the pixel, a clear one makes it opaque.
void applyMask(const Bytes& f, const BitmapLayout& b, Picture& picture) {
    for (int y = 0; y < b.height; ++y) {
        const std::uint64_t row = b.mask + b.maskStride * std::uint64_t(b.height - 1 - y);
        for (int x = 0; x < b.width; ++x) {
            const bool transparent = b.hasMask && (f.u8(row + std::uint64_t(x) / 8) >> (7 - x % 8)) & 1;
            Pixel& p = picture.at(x, y);
            p = transparent ? 0 : (p | 0xFF000000u);
        }
    }
}

PictureRef decodeBitmap(const Bytes& f, std::uint64_t at, std::uint64_t length) {
    const std::optional<BitmapLayout> b = readLayout(f, at, length);
    if (!b) return nullptr;
    Picture picture(b->width, b->height);
    bool anyAlpha = false;
    for (int y = 0; y < b->height; ++y) {
        const std::uint64_t row = b->colours + b->colourStride * std::uint64_t(b->height - 1 - y);
        for (int x = 0; x < b->width; ++x) {
            const std::optional<Pixel> p = colourAt(f, *b, row, x);
            if (!p) return nullptr;
            picture.at(x, y) = *p;
            anyAlpha = anyAlpha || (b->bitsPerPixel == 32 && *p >> 24 != 0);
        }
    }
    // Old 32-bit icons leave every alpha at zero and rely on the mask like the others.
    if (b->bitsPerPixel != 32 || !anyAlpha) applyMask(f, *b, picture);
    return makePicture(std::move(picture));
}

}  // namespace

PictureRef loadIconFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<unsigned char> data;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        data.insert(data.end(), buffer, buffer + in.gcount());
        if (data.size() > MaxIconFileSize) return nullptr;
    }
    if (in.bad()) return nullptr;
    const Bytes f(std::move(data));

    // Header: reserved 0, type 1 (icon) or 2 (cursor), image count; then one 16-byte
    // directory entry per image.
    if (!f.has(0, 6 + 16) || f.u16(0) != 0 || (f.u16(2) != 1 && f.u16(2) != 2) || f.u16(4) == 0) return nullptr;
    const std::uint32_t length = f.u32(6 + 8);
    const std::uint32_t offset = f.u32(6 + 12);
    if (!f.has(offset, length)) return nullptr;
    // Icons that hold a PNG image instead of a bitmap are not read.
    const std::uint32_t pngSignature = 0x474E5089;  // "\x89PNG" read little-endian
    if (length >= 4 && f.u32(offset) == pngSignature) return nullptr;
    return decodeBitmap(f, offset, length);
}

}  // namespace platform
