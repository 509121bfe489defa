/*
 * Packs distance fields into one single-channel texture, left to right along a row and then in a
 * new row beneath. Places are never given back, so an earlier rectangle stays valid.
 */
#include "platform/text/GlyphAtlas.h"

#include "platform/base/Log.h"
#include "platform/content/Content.h"

namespace {

constexpr int SIZE = 1024;
constexpr int GAP = 1;
constexpr int SOLID_PATCH_SIZE = 4;

float ToUv(int pixels) {
    return static_cast<float>(pixels) / SIZE;
}

} // namespace

GlyphAtlas::GlyphAtlas() : _material(Content::Load<Material>("Text")) {
    _texture.image = Image::Blank(SIZE, SIZE, 1);
    _material->SetTexture("_Atlas", _texture);

    Image solid = Image::Blank(SOLID_PATCH_SIZE, SOLID_PATCH_SIZE, 1);
    std::ranges::fill(solid.bytes, UINT8_MAX);
    // Being the first picture, the 4-pixel patch lands at pixel 1, so its centre is at 3/1024 both
    // ways, away from its edges.
    _solidPoint = Add(solid).Center();
}

Rect GlyphAtlas::Add(const Image& field) {
    // A row is as tall as its tallest picture, so the next row starts clear of all of them.
    if (_penX + field.width + GAP > SIZE) {
        _penX = GAP;
        _rowY += _rowHeight + GAP;
        _rowHeight = 0;
    }
    if (_rowY + field.height + GAP > SIZE) {
        Log::Warning("The glyph atlas is full");
        return {};
    }
    _texture.image.Paste(field, _penX, _rowY);
    _texture.MarkChanged();

    const Rect place{ToUv(_penX), ToUv(_rowY), ToUv(field.width), ToUv(field.height)};
    _penX += field.width + GAP;
    _rowHeight = std::max(_rowHeight, field.height);
    return place;
}
