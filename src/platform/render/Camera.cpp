/*
 * Converts points between world, viewport and screen, and builds the frustum and projection that
 * culling and drawing use. Nearly all of it rests on two steps: `PixelRect` finds where the
 * picture lies, and `HalfExtent` finds how much of the world it spans at a distance. Both read the
 * fields afresh, so a changed field or screen size takes effect at the next call. Only the frustum
 * is cached, under a copy of its inputs.
 */
#include "platform/render/Camera.h"

#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/materials/Texture.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <cstring>

REGISTER_COMPONENT(Camera,
                   FIELDS(fieldOfView, orthographic, orthographicSize, narrowestAspect, nearClip, farClip, cullingMask,
                          viewport, inMainPicture, depth, clear, backgroundColor, targetTexture, studioLight),
                   OPERATIONS(SetFieldOfView, Render));

namespace {

constexpr float TINY = 1e-5f;

// Keeps the sign, so that a divisor just below zero becomes -0.00001 and does not swap sides.
float AwayFromZero(float value) {
    return std::abs(value) < TINY ? Sign(value) * TINY : value;
}

} // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    World::ForEachRunning<Camera>([&](Camera& camera) {
        if (!main && camera.Owner().HasTag("MainCamera"))
            main = camera;
    });
    return main;
}

Vector2 Camera::PictureSize() const {
    return targetTexture ? Vector2(targetTexture->image.width, targetTexture->image.height)
                         : Vector2(Screen::Width(), Screen::Height());
}

// The main camera itself skips the lookup below, which is what ends the recursion.
Rect Camera::PixelRect() const {
    Rect whole{0, 0, PictureSize().x, PictureSize().y};
    if (inMainPicture && !targetTexture) {
        const Ref<Camera> main = Main();
        if (main && &*main != this)
            whole = main->PixelRect();
    }
    const Vector2 origin(whole.x, whole.y);
    const Vector2 size(whole.width, whole.height);
    // Rounds the edges rather than the size, so neighbours meet without a gap or overlap: on 101
    // pixels, two halves become 0 to 51 and 51 to 101.
    const Vector2 low = glm::round(origin + Vector2(viewport.x, viewport.y) * size);
    const Vector2 high = glm::round(origin + Vector2(viewport.x + viewport.width, viewport.y + viewport.height) * size);
    // At least one pixel each way, as `Aspect` and `ScreenToViewportPoint` divide by these.
    return {low.x, low.y, std::max(high.x - low.x, 1.0f), std::max(high.y - low.y, 1.0f)};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

// An orthographic picture is the same size at every distance. In perspective, 60 degrees at
// distance 10 gives a half height of 10 * tan(30), about 5.77.
Vector2 Camera::HalfExtent(float distance) const {
    const float height =
        orthographic ? orthographicSize : distance * std::tan(Clamp(fieldOfView, 0.01f, 179) * DEG_TO_RAD / 2);
    const float aspect = Aspect();
    // With `narrowestAspect` 1.5 and an aspect of 0.75 the height doubles, so the width is 0.75 *
    // 2 = 1.5 times the original height, just as at an aspect of 1.5.
    return Vector2(aspect, 1) * AwayFromZero(height * std::max(1.0f, narrowestAspect / aspect));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = Owner().InverseTransformDirection(world - Owner().Position());
    // Behind a perspective camera z and the half extent are both negative, which mirrors x and y.
    // Callers must check z before they trust the point to be in view.
    return {Vector2(seen) / HalfExtent(seen.z) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 point = WorldToViewportPoint(world);
    return {ViewportToScreenPoint(point), point.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 seen((Vector2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return Owner().Position() + Owner().TransformDirection(seen);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint({ScreenToViewportPoint(point), point.z});
}

Vector2 Camera::ScreenToViewportPoint(Vector2 point) const {
    const Rect pixels = PixelRect();
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height};
}

Vector2 Camera::ViewportToScreenPoint(Vector2 point) const {
    const Rect pixels = PixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // At distance 1 the half extent is the slope of the view's edge, so this is the direction
    // through the point. Orthographic rays are all parallel.
    const Vector3 sight = orthographic ? Vec3::FORWARD : Vector3((point * 2.0f - 1.0f) * HalfExtent(1), 1);
    return {ViewportToWorldPoint({point, nearClip}), Normalized(Owner().TransformDirection(sight))};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint(point));
}

// The reference is to the cached member, so a later call after a change overwrites what it refers
// to.
const Frustum& Camera::GetFrustum() const {
    // The floats are 3 + 4 + 4 + 2 + 6 = 19. `orthographic` is stored as a float because a bool
    // would bring padding, whose stray bits could make equal sources differ.
    static_assert(sizeof(FrustumSource) == 19 * sizeof(float), "compared bit for bit, so without padding");
    const FrustumSource source{.position = Owner().Position(),
                               .rotation = Owner().Rotation(),
                               .pixels = PixelRect(),
                               .pictureSize = PictureSize(),
                               .fieldOfView = fieldOfView,
                               .orthographicSize = orthographicSize,
                               .narrowestAspect = narrowestAspect,
                               .nearClip = nearClip,
                               .farClip = farClip,
                               .orthographic = orthographic ? 1.0f : 0.0f};
    if (_frustumSource && std::memcmp(&*_frustumSource, &source, sizeof source) == 0)
        return _frustum;
    _frustumSource = source;

    const auto plane = [&](Vector3 point, Vector3 inwards) {
        return Plane::Through(Owner().Position() + Owner().TransformDirection(point),
                              Normalized(Owner().TransformDirection(inwards)));
    };
    // In perspective the side planes all pass through the camera and lean by the slope: inside the
    // left one, x is at least -slope * z. In orthographic they stand apart by the half size and do
    // not lean. The absolute value keeps left and right in place if the size is negative.
    const Vector2 slope = orthographic ? Vector2(0) : HalfExtent(1);
    const Vector2 half = orthographic ? glm::abs(HalfExtent(0)) : Vector2(0);
    _frustum = {{plane({-half.x, 0, 0}, {1, 0, slope.x}), plane({half.x, 0, 0}, {-1, 0, slope.x}),
                 plane({0, -half.y, 0}, {0, 1, slope.y}), plane({0, half.y, 0}, {0, -1, slope.y}),
                 plane({0, 0, nearClip}, Vec3::FORWARD), plane({0, 0, farClip}, Vec3::BACK)}};
    return _frustum;
}

Matrix4 Camera::ProjectionMatrix() const {
    // A perspective matrix cannot have its near plane at 0, and the two planes must differ: clips
    // of 0 and 0 become 0.01 and 0.02.
    const float nearest = orthographic ? nearClip : std::max(nearClip, 0.01f);
    const float farthest = std::max(farClip, nearest + 0.01f);
    const Vector2 half = HalfExtent(nearest);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
}

void Camera::CopyFrom(const Camera& other) {
    Object* source = const_cast<Camera*>(&other); // Only read, though a field's address is never const.
    // Goes by the registered fields, so a new setting must be added to `FIELDS` above or it will
    // not be copied.
    for (const Field& field : ComponentType().fields)
        field.codec->assign(field.address(static_cast<Object*>(this)), field.address(source));
    Owner().SetPose(other.Owner().Position(), other.Owner().Rotation());
}

void Camera::Render() {
    if (targetTexture && Graphics::IsAvailable())
        Graphics::DrawToTexture(*this);
}
