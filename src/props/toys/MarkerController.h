#pragma once

#include "platform/scene/Component.h"

class TrailRenderer;

/// A felt-tip marker that draws while it is held. Each grab first thins the last line away.
class MarkerController final : public Component {
public:
    Ref<SceneObject> trailHolder; ///< Carries the trail. It must not move with the marker.
    Ref<TrailRenderer> trail;
    Ref<SceneObject> markerTrailPosition; ///< The tip.
    float drawingTrailSize = 1;           ///< The line's width.
    float trailResetSpeed = 1;            ///< Rate per second at which the width changes.

    void OnGrab() { _drawing = _mustResetSize = true; }
    void OnRelease() { _drawing = false; }

private:
    void OnUpdate() override;

    float _currentTrailSize = 0;
    bool _drawing = false;
    bool _mustResetSize = false;
};
