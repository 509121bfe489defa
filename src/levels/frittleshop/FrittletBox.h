#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ParticleSystem;

/// A box of frittlets that bursts open once at a big enough hole, and sprays new pastries that count towards the win.
class FrittletBox final : public Component {
public:
    static constexpr float DUMP_ANIM_TIME = 0.4f; ///< Seconds that the lid takes to open.

    std::vector<Ref<SceneObject>> contents; ///< Templates of the pastries, sprayed in this order.
    Ref<SceneObject> boxTop;                ///< The lid, hinged about its own x axis.
    Ref<SceneObject> launchPoint;           ///< Its Euler angles, times `launchSpeed`, are the push.
    bool dumped = false;
    float launchSpeed = 0; ///< Force for each degree of the launch point's turn.
    float jumpForce = 0;   ///< The box's hop, a change of speed.
    Ref<ParticleSystem> particles;

    void CloseBoxTop();

private:
    void OnTriggerEnter(Collider& other) override;

    Routine DumpRoutine();
    void Spray(const Ref<SceneObject>& pastry) const;
};
