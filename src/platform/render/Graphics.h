#pragma once

#include "platform/render/materials/Image.h"

class Camera;
class Shader;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0; ///< Those of the sun's shadows included.
};

/// Draws the world. A window is drawn every frame; offscreen video only on request, so that long runs stay quick.
namespace Graphics {

/// False when the engine runs with no video.
bool IsAvailable();

/// Draws every running camera, the overlay and the panels, and waits until the picture is complete. Needs video.
void Draw();
/// Draws, and gives the picture. Needs video.
Image Capture();
/// Compiles every shader, and logs the faults of each with its file and line. Needs video.
void CheckShaders();
/// Of the last picture drawn.
DrawStats Stats();

// For the engine.

/// Opens the window or the offscreen surface that the settings ask for. Throws `std::runtime_error` if it cannot.
void Start();
/// What `Camera::Render` does.
void DrawToTexture(const Camera& camera);
/// Shows the frame in the window, if there is one, and waits for the frame cap.
void Present();

} // namespace Graphics
