/*
 * Loads a texture either as a blank render target or as a picture that is only measured at first
 * and decoded on demand. `_file` names a source that can be decoded again, and `_undecoded` names
 * it only while the bytes are absent. `Pixels` empties the second, `ReleasePixels` refills it from
 * the first, and `MarkChanged` clears the first, so edited bytes are not dropped.
 */
#include "platform/render/materials/Texture.h"

#include "platform/content/Content.h"
#include "platform/scene/Register.h"

REGISTER_ASSET(Texture, "textures", FIELDS(smooth, repeat));

namespace {
constexpr float LARGEST_SIDE = 8192;
}

void Texture::MakeRenderTarget(int width, int height) {
    image = {std::max(width, 1), std::max(height, 1)};
    _renderTarget = true;
    MarkChanged();
}

void Texture::MarkChanged() {
    ++_revision;
    _file.clear();
}

void Texture::Read(const Node& node, Reader& reader) {
    reader.ReadFields(node, *this, {"file", "target"});
    if (const Node* target = node.Find("target")) {
        const auto size = reader.Read<Vector2>(*target);
        if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LARGEST_SIDE)
            target->Fail(fmt::format("a render target's sides are 1 to {} pixels", LARGEST_SIDE));
        MakeRenderTarget(RoundToInt(size.x), RoundToInt(size.y));
        return;
    }
    const Node& file = node.At("file");
    if (!Content::HasFile(file.AsString()))
        file.Fail("there is no file " + file.AsString());
    std::optional<Image> measured = Image::MeasurePng(Content::ReadFile(file.AsString()));
    if (!measured)
        file.Fail(file.AsString() + " is not a picture");
    image = std::move(*measured);
    MarkChanged();
    // This has to follow `MarkChanged`, which clears `_file`; in the other order `ReleasePixels`
    // would never let go of the bytes.
    _file = _undecoded = file.AsString();
}

Image& Texture::Pixels() {
    if (_undecoded.empty())
        return image;
    // Taken out before decoding, so a file that fails is not tried again at the next call.
    const std::string file = std::exchange(_undecoded, {});
    if (std::optional<Image> decoded = Image::DecodePng(Content::ReadFile(file)))
        image = std::move(*decoded);
    else
        Log::Error("{} is not a picture", file);
    return image;
}

void Texture::ReleasePixels() {
    if (_file.empty() || !_undecoded.empty())
        return;
    image.bytes = {};
    _undecoded = _file;
}
