#pragma once

#include "platform/content/Asset.h"
#include "platform/render/materials/Image.h"

class Node;
class Reader;

/// A picture for shaders to read. In `content/textures/`, or in place: `{file: textures/logo.png}`, or
/// `{target: [256, 256]}` for one that a camera draws into. One made in code is a member of its owner.
class Texture final : public Asset {
public:
    /// It has a size but no bytes in a render target, nor in a picture from a file before `Pixels` or once the GPU
    /// has its copy.
    Image image;
    bool smooth = true;  ///< Blends between pixels.
    bool repeat = false; ///< Tiles, where it would otherwise stretch its edge.

    /// Makes it something for a camera to draw into.
    void MakeRenderTarget(int width, int height);
    bool IsRenderTarget() const { return _renderTarget; }

    /// Call after editing, so that it is uploaded again. An edited picture keeps its bytes from then on.
    void MarkChanged();
    int Revision() const { return _revision; }

    /// The image with its bytes, to read or to edit. A picture from a file is decoded the first time that they are
    /// asked for, as a run without a window never needs them: that saves a quarter of a second and a megabyte a
    /// thumbnail.
    Image& Pixels();
    /// Once the GPU has its copy, a picture from a file that nobody has edited lets go of its bytes, which are decoded
    /// again if they are asked for: a place's pictures would otherwise stay twice over for the rest of the run.
    void ReleasePixels();

    void Read(const Node& node, Reader& reader);

private:
    std::string _file;      ///< Of a picture that is as it was read, and can be decoded again.
    std::string _undecoded; ///< The file of a picture whose bytes have not been asked for yet.
    bool _renderTarget = false;
    int _revision = 0;
};
