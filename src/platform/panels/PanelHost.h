#pragma once

#include "platform/geometry/Mesh.h"

class Texture;

/// The triangles of one frame's panels, in pixels from the bottom left.
struct PanelDrawing {
    struct Piece {
        Mesh::Section indices;
        Rect clip;
        Ref<Texture> texture;
    };

    Mesh mesh;
    std::vector<Piece> pieces;
};

/// Runs Dear ImGui for `Panel`. A frame in which no control is made costs nothing.
namespace PanelHost {

/// Before each control: begins this frame's panels, unless they have begun.
void BeginFrame();
/// For the engine, after every `OnPanels`.
void EndFrame();
const PanelDrawing& Drawing();

} // namespace PanelHost
