#include "interface/effects/NuvOverlayManager.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"

REGISTER_RECORD(GameOverlay, FIELDS(type, r, propertyName));
REGISTER_COMPONENT(NuvOverlayManager, FIELDS(overlays), OPERATIONS(ResetOverlays));

namespace {

constexpr float FAINTEST_OVERLAY = 0.01f;

/// Each goes from its own present amount.
Routine EaseOverlays(std::vector<GameOverlay> overlays, float to, float time, EaseType easeType) {
    std::vector<float> from;
    for (const GameOverlay& overlay : overlays)
        from.push_back(overlay.GetProperty());
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        for (std::size_t i = 0; i < overlays.size(); ++i)
            overlays[i].SetProperty(VrinEasing::Ease(from[i], to, elapsed / time, easeType));
        co_await NextFrame();
    }
    for (const GameOverlay& overlay : overlays)
        overlay.SetProperty(to);
}

} // namespace

void GameOverlay::SetProperty(float t) const {
    r->GetMaterial()->SetFloat(propertyName, t);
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

const GameOverlay& NuvOverlayManager::Overlay(OverlayType type) const {
    const auto found = std::ranges::find(overlays, type, &GameOverlay::type);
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
