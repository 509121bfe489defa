#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

/// Pixels in memory, a byte a channel, from the bottom row up.
struct Image {
    int width = 0, height = 0;
    int channels = 4; ///< 4 for RGBA, or 1, which shaders read as red.
    std::vector<std::uint8_t> bytes;

    /// Filled with zeros.
    static Image Blank(int width, int height, int channels = 4);
    static std::optional<Image> DecodePng(std::string_view file);
    /// Its size, with no bytes, from the file's header alone.
    static std::optional<Image> MeasurePng(std::string_view file);

    Color At(int x, int y) const;
    /// Copies in an image with the same channels, which must fit, with its bottom left corner at (x, y).
    void Paste(const Image& other, int x, int y);
    /// Throws `std::runtime_error` if the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
};
