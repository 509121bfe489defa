/*
 * Stores each overlay's amount in a float of its material, which is also where it is read back
 * from. Immediate changes set that float directly, while timed ones run a routine that sets it
 * once a frame. Setting an amount also switches the overlay's object on or off. Late in each frame
 * the running quads are fitted to the main camera's viewport, as seen through the HUD camera.
 */
#include "interface/effects/NuvOverlayManager.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/QuadRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"

REGISTER_RECORD(GameOverlay, FIELDS(type, r, propertyName));
REGISTER_COMPONENT(NuvOverlayManager, FIELDS(overlays), OPERATIONS(ResetOverlays));

namespace {

constexpr float FAINTEST_OVERLAY = 0.01f;
// Keeps the divisions in `CoverPicture` finite when an object is scaled flat.
constexpr float SMALLEST_SCALE = 1e-4f;

/// Each goes from its own present amount.
Routine EaseOverlays(std::vector<GameOverlay> overlays, float to, float time, EaseType easeType) {
    // The routine has its own copy of the list, so it may outlive the caller's. The copies still
    // refer to the same renderers.
    std::vector<float> from;
    for (const GameOverlay& overlay : overlays)
        from.push_back(overlay.GetProperty());
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        for (std::size_t i = 0; i < overlays.size(); ++i)
            overlays[i].SetProperty(VrinEasing::Ease(from[i], to, elapsed / time, easeType));
        co_await NextFrame();
    }
    // The loop stops short of the full time, so the exact end value is set here. With a time of 0
    // it is the only one set.
    for (const GameOverlay& overlay : overlays)
        overlay.SetProperty(to);
}

/// Lays the quad over the part of the screen that `picture` takes, as `hud` sees the quad's plane.
void CoverPicture(QuadRenderer& quad, const Camera& hud, const Rect& picture) {
    SceneObject& object = quad.Owner();
    // Turning a viewport point back into a world point needs its depth, so the quad's own is used
    // for both corners.
    const float depth = hud.WorldToViewportPoint(object.Position()).z;
    const Vector3 low = hud.ViewportToWorldPoint({picture.x, picture.y, depth});
    const Vector3 high = hud.ViewportToWorldPoint({picture.x + picture.width, picture.y + picture.height, depth});
    const Vector3 scale = object.WorldScale();
    const Vector3 middle = 0.5f * (low + high);
    object.SetPosition({middle.x, middle.y, object.Position().z});
    quad.pivot = {0.5f, 0.5f};
    // The size is in the object's local units: a picture 16 wide on an object of world scale 2
    // needs a size of 8. A mirrored scale counts by its absolute value.
    quad.size = {std::abs(high.x - low.x) / std::max(std::abs(scale.x), SMALLEST_SCALE),
                 std::abs(high.y - low.y) / std::max(std::abs(scale.y), SMALLEST_SCALE)};
}

} // namespace

void GameOverlay::SetProperty(float t) const {
    r->GetMaterial()->SetFloat(propertyName, t);
    // An amount of exactly 0.01 already switches the object off.
    r->Owner().SetActive(t > FAINTEST_OVERLAY);
}

float GameOverlay::GetProperty() const {
    return r->CurrentMaterial().GetFloat(propertyName);
}

void NuvOverlayManager::OnCreate() {
    RM::nuvOverlayManager = this;
    ResetOverlays();
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { ResetOverlays(); });
}

void NuvOverlayManager::OnLateUpdate() {
    // Without both cameras there is nothing to fit to, and the quads keep their last size.
    if (!RM::mainCamera || !RM::hudCamera)
        return;
    for (const GameOverlay& overlay : overlays)
        if (const Ref<QuadRenderer> quad = overlay.r->Owner().Get<QuadRenderer>(); quad && quad->IsRunning())
            CoverPicture(*quad, *RM::hudCamera, RM::mainCamera->viewport);
}

const GameOverlay& NuvOverlayManager::Overlay(OverlayType type) const {
    const auto found = std::ranges::find(overlays, type, &GameOverlay::type);
    // `None` gets no special treatment here, so asking for its amount throws unless the list has
    // an entry of that type.
    if (found == overlays.end())
        throw std::out_of_range(fmt::format("there is no overlay {}", EnumName(type)));
    return *found;
}

void NuvOverlayManager::SetOverlayProperty(OverlayType type, float t) {
    if (type != OverlayType::None)
        return Overlay(type).SetProperty(t);
    for (const GameOverlay& overlay : overlays)
        overlay.SetProperty(1 - t);
}

Routine NuvOverlayManager::SetOverlayProperty(OverlayType type, float t, float time, EaseType easeType) {
    if (type == OverlayType::None)
        return ClearAllRoutine(time, easeType);
    return EaseOverlays({Overlay(type)}, t, time, easeType);
}

Routine NuvOverlayManager::ClearAllRoutine(float time, EaseType easeType) {
    co_await StartRoutine(SetAllOverlayProperties(0, time, easeType));
}

Routine NuvOverlayManager::SetAllOverlayProperties(float t, float time, EaseType easeType) {
    return EaseOverlays(overlays, t, time, easeType);
}

float NuvOverlayManager::GetOverlayProperty(OverlayType type) const {
    return Overlay(type).GetProperty();
}

void NuvOverlayManager::ResetOverlays() {
    for (const GameOverlay& overlay : overlays)
        overlay.Reset();
}
