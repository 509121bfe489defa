#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// A sign that floats over the hole from when there is something to launch until the first launch.
class LaunchTutorial final : public Component {
public:
    Ref<SceneObject> tutPlane;
    Vector3 minScale{};                      ///< The sign's scale while hidden.
    float scaleSpeed = 3.5f;                 ///< Per second.
    float moveSpeed = 5;                     ///< Per second.
    std::vector<Ref<SceneObject>> unlockers; ///< The sign waits until all of these are swallowed.
    float height = 0;                        ///< Above the hole.

    bool UnlockersReady() const;
    /// For the scene to call.
    void OnLaunch();

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine Show();

    Vector3 _startScale = Vec3::ONE;
    bool _isShowing = false;
    bool _isWaiting = false;
    bool _hasSuccessfullyLaunched = false;
};
