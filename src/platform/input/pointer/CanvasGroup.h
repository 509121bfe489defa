#pragma once

#include "platform/scene/Component.h"

/// Fades and locks everything at and below its object. Groups within groups combine.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;       ///< 0..1; it becomes the "_Alpha" of every renderer.
    bool interactable = true; ///< While clear, its `CanvasButton`s ignore presses.

    /// Whether no group at or above the object is locked.
    static bool IsInteractable(SceneObject& object);

private:
    void OnLateUpdate() override;

    bool _wasFaded = true; ///< At first too: it may be a copy of a faded group.
};
