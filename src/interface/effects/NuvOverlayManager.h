#pragma once

#include "platform/math/Easing.h"
#include "platform/scene/Component.h"

class Renderer;
struct GameOverlay;

/// The effects laid over the game view. Each has an amount from 0 (off) to 1; a scene load clears them all. Each covers
/// the main camera's picture and no more, so that the bars beside a picture of another shape than the screen stay
/// black.
class NuvOverlayManager final : public Component {
public:
    enum class OverlayType { None, ActionLines, DroneCam, Alarm, Sunset, ActionLinesVertical, ActionLinesHorizontal };

    std::vector<GameOverlay> overlays; ///< One for each type.

    /// `None` sets every overlay to 1 - t.
    void SetOverlayProperty(OverlayType type, float t);
    /// For the caller to start. `None` eases every overlay to 0, whatever `t` is.
    Routine SetOverlayProperty(OverlayType type, float t, float time, EaseType easeType);
    Routine SetAllOverlayProperties(float t, float time, EaseType easeType);
    float GetOverlayProperty(OverlayType type) const;
    void ResetOverlays();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    Routine ClearAllRoutine(float time, EaseType easeType);
    const GameOverlay& Overlay(OverlayType type) const;
};

struct GameOverlay {
    NuvOverlayManager::OverlayType type = NuvOverlayManager::OverlayType::None;
    Ref<Renderer> r;                      ///< A quad, whose shader reads its UV as the place across the picture.
    std::string propertyName = "_Amount"; ///< The material's float that carries the amount.

    void SetProperty(float t) const;
    float GetProperty() const;
    void Reset() const { SetProperty(0); }
};
