// Reading the first image of an icon file. The file comes from outside the program, so
// every offset and size in it is checked against the bytes that are really there.
#include "picture.h"

#include <fstream>

namespace plat {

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

// A bitmap inside the icon: its header, its palette, the colour rows and then the 1-bit
// AND mask rows (set bit = transparent), both stored bottom row first.
PictureRef decodeBitmap(const Bytes& f, std::uint64_t at, std::uint64_t length) {
    if (!f.has(at, 40) || length < 40) return nullptr;
    const std::uint32_t headerSize = f.u32(at);
    const std::int32_t width = f.i32(at + 4);
    const std::int32_t doubleHeight = f.i32(at + 8);
    const unsigned bitsPerPixel = f.u16(at + 14);
    const std::uint32_t compression = f.u32(at + 16);
    const std::uint32_t coloursUsed = f.u32(at + 32);
    if (headerSize < 40 || headerSize > length) return nullptr;
    // The height counts the colour rows and the mask rows together.
    if (width < 1 || width > MaxSide || doubleHeight < 2 || doubleHeight > 2 * MaxSide || doubleHeight % 2)
        return nullptr;
    if (compression != 0) return nullptr;
    const int height = doubleHeight / 2;

    const bool paletted = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
    if (!paletted && bitsPerPixel != 24 && bitsPerPixel != 32) return nullptr;
    std::uint64_t paletteSize = 0;
    if (paletted) {
        paletteSize = coloursUsed ? coloursUsed : 1u << bitsPerPixel;
        if (paletteSize > (1u << bitsPerPixel)) return nullptr;
    }

    const std::uint64_t end = at + length;
    const std::uint64_t palette = at + headerSize;
    const std::uint64_t colours = palette + paletteSize * 4;
    const std::uint64_t colourStride = rowStride(std::uint64_t(width), bitsPerPixel);
    const std::uint64_t mask = colours + colourStride * std::uint64_t(height);
    const std::uint64_t maskStride = rowStride(std::uint64_t(width), 1);
    const bool hasMask = mask + maskStride * std::uint64_t(height) <= end;
    // A 32-bit image carries its own transparency and may come without a mask.
    if (mask > end || (!hasMask && bitsPerPixel != 32)) return nullptr;

    Picture picture(width, height);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const std::uint64_t row = colours + colourStride * std::uint64_t(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            Pixel p;
            if (bitsPerPixel == 32) {
                const std::uint64_t q = row + std::uint64_t(x) * 4;
                p = Pixel(f.u8(q + 3)) << 24 | Pixel(f.u8(q + 2)) << 16 | Pixel(f.u8(q + 1)) << 8 | f.u8(q);
                anyAlpha = anyAlpha || f.u8(q + 3) != 0;
            } else if (bitsPerPixel == 24) {
                const std::uint64_t q = row + std::uint64_t(x) * 3;
                p = opaque(f.u8(q + 2), f.u8(q + 1), f.u8(q));
            } else {
                const std::uint64_t bit = std::uint64_t(x) * bitsPerPixel;
                const unsigned shift = 8 - bitsPerPixel - unsigned(bit % 8);
                const unsigned index = (f.u8(row + bit / 8) >> shift) & ((1u << bitsPerPixel) - 1);
                if (index >= paletteSize) return nullptr;
                const std::uint64_t c = palette + std::uint64_t(index) * 4;
                p = opaque(f.u8(c + 2), f.u8(c + 1), f.u8(c));
            }
            picture.at(x, y) = p;
        }
    }

    // Old 32-bit icons leave every alpha at zero and rely on the mask like the others.
    const bool useMask = bitsPerPixel != 32 || !anyAlpha;
    if (useMask) {
        for (int y = 0; y < height; ++y) {
            const std::uint64_t row = mask + maskStride * std::uint64_t(height - 1 - y);
            for (int x = 0; x < width; ++x) {
                const bool transparent = hasMask && (f.u8(row + std::uint64_t(x) / 8) >> (7 - x % 8)) & 1;
                Pixel& p = picture.at(x, y);
                p = transparent ? 0 : (p | 0xFF000000u);
            }
        }
    }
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

}  // namespace plat
