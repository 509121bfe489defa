#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// Switches its colliders, and its direct children, by the index of the level's current shot.
class SetCollisionOnCameraMove final : public Component {
public:
    std::vector<bool> cameras;             ///< For each shot: whether the colliders are on.
    std::vector<bool> camerasForSetActive; ///< For each shot: whether the children are active.
    bool includeChildColliders = true;
    bool waitForCameraMoveComplete = false; ///< Reacts when a move ends, not when it begins.

    void OnCameraMoveStart(int cam);
    void OnCameraMove(int cam);

    /// While locked, camera moves change nothing.
    void SetCollision(bool state, bool lockCollision);
    static void ForceSetAllCollision(bool state, bool lockCollision);

private:
    void OnStart() override;

    void Apply(int cam);
    void SetChildrenActive(bool active);

    bool _locked = false;
};
