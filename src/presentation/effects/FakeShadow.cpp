/*
 * Draws a soft shadow under an object with a flat plane of its own. The plane is created with the
 * component, kept under a shared "Shadows" object, and then moved, sized and faded at intervals by
 * `OnUpdate`. Since it isn't the owner's child, disabling, removing or destroying the component
 * has to deal with it explicitly. Visibility depends on the quality switch, on `shadowDisabled`
 * and on the height above the hole.
 */
#include "presentation/effects/FakeShadow.h"

#include "core/Globals.h"
#include "core/Layer.h"
#include "core/RM.h"
#include "core/util/Utils.h"
#include "hole/FallState.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(FakeShadow,
                   FIELDS(shadowScale, shadowBaseSize, shadowSizeModifier, shadowDisabled, shadowAlphaLerpTime,
                          shadowUpdateThreshold),
                   OPERATIONS(SetShadow, SetScale, RemoveShadow, DebugSetShadowsOn, DebugSetShadowsOff));

namespace {

constexpr float RENDERER_DISABLE_THRESHOLD = 0.01f; ///< A fainter shadow is not drawn.
constexpr float PLANE_HEIGHT = 0.00098474813f;
constexpr float GROWTH_RATE = 35;
/// The heights, from the hole's, between which a thing has a shadow.
constexpr float LOWEST = -0.05f, HIGHEST = 32;

// The first shadow creates the holder and later ones find it by name.
SceneObject& ShadowsHolder() {
    const Ref<SceneObject> existing = World::Find("Shadows");
    return existing ? *existing : World::Create("Shadows");
}

} // namespace

void FakeShadow::OnCreate() {
    _fallState = Get<FallState>();
    _shadowPlane = Utils::CreateObjectFromResources("FakeShadow", "shadow_" + Owner().Name(), ShadowsHolder());
    _shadowPlane->SetLayer(Layer::Shadow);
    _renderer = _shadowPlane->Get<Renderer>();
    // Hidden until the fade first lifts the alpha above the threshold.
    _renderer->SetEnabled(false);
}

void FakeShadow::OnUpdate() {
    _shadowUpdateTime -= Time::Delta();
    if (_shadowUpdateTime > 0 || !_shadowPlane)
        return;
    // With a threshold of 0.1 the shadow is refreshed about ten times a second; with 0, every
    // frame.
    _shadowUpdateTime = shadowUpdateThreshold;

    // This cuts the shadow off without a fade. `_currentAlpha` is kept, so it comes back at its
    // former strength.
    if (IsSwitchedOffByQuality()) {
        _renderer->SetEnabled(false);
        return;
    }
    // A disabled shadow stays where it was while it fades out.
    if (!shadowDisabled)
        Follow();
    FadeTowards(!shadowDisabled && IsAtShadowHeight() ? 1 : 0);
}

void FakeShadow::OnDisable() {
    // Shrinking hides the plane, and `Follow` then grows it again from nothing once the component
    // is back on.
    if (_shadowPlane)
        _shadowPlane->SetLocalScale(Vec3::ZERO);
}

void FakeShadow::OnDestroy() {
    if (_shadowPlane)
        _shadowPlane->Destroy();
}

bool FakeShadow::IsSwitchedOffByQuality() const {
    // With shadows off globally, an object keeps its shadow only if it has a `FallState` that
    // isn't marked as a detail.
    return !Globals::enableShadows && (!_fallState || _fallState->detailObject);
}

bool FakeShadow::IsAtShadowHeight() const {
    const float height = Owner().Position().y - RM::holePos.y;
    return height >= LOWEST && height <= HIGHEST;
}

void FakeShadow::Follow() {
    const Vector3 position = Owner().DrawPosition();
    // Higher objects get wider shadows. At height 4, with a modifier of 0.1, a base size of 2 and
    // a scale of 1.5, the size is 0.4 + 3 = 3.4.
    const float size = std::abs(position.y) * shadowSizeModifier + shadowBaseSize * shadowScale;
    // Only x and z follow the owner; the plane stays just above zero height.
    _shadowPlane->SetPosition(WithY(position, PLANE_HEIGHT));
    // Covers a share of the remaining gap: at 60 frames a second, 35 / 60 or about 0.58 of it in
    // each refresh.
    _shadowPlane->SetLocalScale(Lerp(_shadowPlane->LocalScale(), Vector3(size), GROWTH_RATE * Time::Delta()));
}

void FakeShadow::FadeTowards(float alpha) {
    static const PropertyId ALPHA = "_Alpha";
    _currentAlpha = Lerp(_currentAlpha, alpha, shadowAlphaLerpTime * Time::Delta());
    _renderer->GetMaterial()->SetFloat(ALPHA, _currentAlpha);
    // The fade closes part of the gap each time and may never quite reach 0, so the threshold
    // decides when drawing stops.
    _renderer->SetEnabled(_currentAlpha > RENDERER_DISABLE_THRESHOLD);
}

void FakeShadow::RemoveShadow() {
    // Hides the plane at once; `OnDestroy` then destroys it along with the component.
    if (_shadowPlane)
        _shadowPlane->SetActive(false);
    DestroyComponent();
}

void FakeShadow::DebugSetShadowsOn() {
    // The switch is shared, so every shadow obeys it from its next refresh.
    Globals::enableShadows = true;
}

void FakeShadow::DebugSetShadowsOff() {
    Globals::enableShadows = false;
}
