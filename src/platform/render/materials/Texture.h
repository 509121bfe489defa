#pragma once

#include "platform/content/Asset.h"
#include "platform/render/materials/Image.h"

class Node;
class Reader;

/// A picture for shaders to read. In `content/textures/`, or in place: `{file: textures/logo.png}`, or
/// `{target: [256, 256]}` for one that a camera draws into. One made in code is a member of its owner.
class Texture final : public Asset {
public:
    Image image;         ///< It has a size but no bytes in a render target, nor in a picture before `Pixels`.
    bool smooth = true;  ///< Blends between pixels.
    bool repeat = false; ///< Tiles, where it would otherwise stretch its edge.

    /// Makes it something for a camera to draw into.
    void MakeRenderTarget(int width, int height);
    bool IsRenderTarget() const { return _renderTarget; }

    /// Call after editing, so that it is uploaded again.
    void MarkChanged() { ++_revision; }
    int Revision() const { return _revision; }

    /// The image with its bytes. A picture from a file is decoded the first time that they are asked for, as a run
    /// without a window never needs them: that saves a quarter of a second and a megabyte a thumbnail.
    const Image& Pixels();

    void Read(const Node& node, Reader& reader);

private:
    std::string _undecoded; ///< The file of a picture whose bytes have not been asked for yet.
    bool _renderTarget = false;
    int _revision = 0;
};
