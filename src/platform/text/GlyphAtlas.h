#pragma once

#include "platform/math/Shapes.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Texture.h"

/// The one texture that holds the distance fields of all glyphs drawn so far, packed in rows.
class GlyphAtlas {
public:
    GlyphAtlas();

    /// Where the picture was put, in texture coordinates. Empty, after a warning, if there is no room.
    Rect Add(const Image& field);
    /// A place that lies deep inside a shape, for drawing plain triangles with the text's material.
    Vector2 SolidPoint() const { return _solidPoint; }

    /// The material "Text", reading this atlas.
    Material& TextMaterial() const { return *_material; }

private:
    Texture _texture;
    Ref<Material> _material;
    Vector2 _solidPoint{};
    int _penX = 1, _rowY = 1, _rowHeight = 0;
};
