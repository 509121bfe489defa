/*
 * Holds pixels in memory and moves them to and from PNG. Rows are kept bottom first, while PNG
 * files and stb run from the top, so both decoding and saving turn the rows over.
 */
#include "platform/render/materials/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

Image Image::Blank(int width, int height, int channels) {
    // Widening the first factor makes the whole product `std::size_t`, so a large image does not
    // overflow an `int`.
    return {width, height, channels, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * channels)};
}

std::optional<Image> Image::DecodePng(std::string_view file) {
    int width = 0, height = 0;
    // The last argument makes stb deliver four channels whatever the file holds, which matches the
    // default of `Blank`.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                            static_cast<int>(file.size()), &width, &height, nullptr, 4);
    if (!pixels)
        return std::nullopt;
    Image image = Blank(width, height);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // In an image of 3 rows, row 0 here takes row 2 of the file, and row 2 takes row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + (height - 1 - y) * row, row, &image.bytes[y * row]);
    stbi_image_free(pixels);
    return image;
}

std::optional<Image> Image::MeasurePng(std::string_view file) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                               &height, &channels))
        return std::nullopt;
    return Image{width, height};
}

Color Image::At(int x, int y) const {
    // In an RGBA image 10 wide, the pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t first = (static_cast<std::size_t>(y) * width + x) * channels;
    const auto channel = [&](int index) { return bytes.at(first + index) / 255.0f; };
    return channels == 1 ? Color{channel(0), 0, 0} : Color{channel(0), channel(1), channel(2), channel(3)};
}

void Image::Paste(const Image& other, int x, int y) {
    if (other.channels != channels || x < 0 || y < 0 || x + other.width > width || y + other.height > height)
        throw std::out_of_range("the pasted image does not fit");
    const std::size_t row = static_cast<std::size_t>(other.width) * channels;
    for (int line = 0; line < other.height; ++line)
        std::copy_n(other.bytes.data() + line * row, row,
                    bytes.data() + (static_cast<std::size_t>(y + line) * width + x) * channels);
}

void Image::SavePng(const std::filesystem::path& path) const {
    const int row = width * channels;
    // Writing starts at the last row and steps backwards by a negative stride, so the top row
    // comes first in the file. An image with no bytes, such as one from `MeasurePng`, counts as
    // not written and throws.
    const bool written = !bytes.empty() && stbi_write_png(path.c_str(), width, height, channels,
                                                          &bytes[static_cast<std::size_t>(height - 1) * row], -row);
    if (!written)
        throw std::runtime_error("Cannot write " + path.string());
}
