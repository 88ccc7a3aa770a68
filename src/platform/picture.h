#pragma once
// A picture is an object with identity: the game tells a die's state by *which* picture
// it shows, so two pictures with equal pixels are still two different states.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// 0xAARRGGBB; alpha 0 is a transparent pixel.
using Pixel = std::uint32_t;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row-major, width * height

    Picture() = default;
    Picture(int w, int h, Pixel fill = 0) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill) {}
    Pixel at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    Pixel& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Assigning a PictureRef copies the reference; comparing two compares identity.
using PictureRef = std::shared_ptr<const Picture>;

inline PictureRef makePicture(Picture p) { return std::make_shared<const Picture>(std::move(p)); }

constexpr Pixel rgb(int r, int g, int b) { return 0xFF000000u | (Pixel(r) << 16) | (Pixel(g) << 8) | Pixel(b); }

// Reads an icon or cursor file (.ICO/.CUR with an uncompressed BMP image): the
// first image in it. Returns null when the file cannot be read as an icon.
PictureRef loadIconFile(const std::string& path);

}  // namespace platform
