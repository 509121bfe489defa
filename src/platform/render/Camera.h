#pragma once

#include "platform/math/Color.h"
#include "platform/render/Frustum.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

class Texture;

/// Draws what lies along its object's +z. A disabled camera draws nothing but still converts points.
/// Screen points are pixels and viewport points are 0..1 across the camera's picture, both from the bottom left;
/// their z is the distance in front of the camera.
class Camera final : public Component {
public:
    /// What the picture starts from. `Depth` draws over the cameras before it.
    enum class Clear { Sky, Color, Depth, Nothing };

    float fieldOfView = 60; ///< Degrees, from bottom to top.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the picture's height, in world units.
    float narrowestAspect = 0;  ///< A narrower picture shows more above and below, not less at the sides.
    float nearClip = 0.3f;      ///< Distance in units, along the view, within which nothing is drawn.
    float farClip = 1000;       ///< Distance in units beyond which nothing is drawn.
    LayerMask cullingMask = LayerMask::All();
    Rect viewport{0, 0, 1, 1}; ///< Its share of the screen, or of its target.
    /// The viewport is a share of the main camera's picture instead, so that a picture in the corner stays clear of the
    /// bars a letterbox puts round it.
    bool inMainPicture = false;
    float depth = 0; ///< Cameras draw from the lowest to the highest.
    Clear clear = Clear::Sky;
    Color backgroundColor = Color::BLACK;
    Ref<Texture> targetTexture; ///< Empty for the screen.
    /// Ignores the scene's lights, fog and shadows, for daylight from over its own shoulder. For the interface.
    bool studioLight = false;

    /// The first running camera on an object tagged "MainCamera", if any.
    static Ref<Camera> Main();

    Rect PixelRect() const;
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector2 ScreenToViewportPoint(Vector2 point) const;
    Vector2 ViewportToScreenPoint(Vector2 point) const;
    /// The rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Kept until the camera moves or its picture changes: the robot and the game's visibility ask for it once a thing.
    const Frustum& GetFrustum() const;
    /// Whatever their layer, and whatever stands in the way.
    bool Sees(const Bounds& bounds) const { return GetFrustum().Intersects(bounds); }
    Matrix4 ProjectionMatrix() const;

    /// Takes the other's settings and world pose.
    void CopyFrom(const Camera& other);
    /// Draws into `targetTexture` now, even while disabled.
    void Render();

    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

private:
    /// All that the frustum is made from, compared bit for bit.
    struct FrustumSource {
        Vector3 position;
        Quaternion rotation;
        Rect pixels; ///< Where it draws, which a camera drawn inside the main one's picture takes from that.
        Vector2 pictureSize;
        float fieldOfView, orthographicSize, narrowestAspect, nearClip, farClip, orthographic;
    };

    Vector2 PictureSize() const;
    /// Half the picture's width and height at that distance.
    Vector2 HalfExtent(float distance) const;

    mutable std::optional<FrustumSource> _frustumSource;
    mutable Frustum _frustum;
};
