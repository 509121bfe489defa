#pragma once

#include "creatures/Likes.h"
#include "platform/scene/Component.h"

/// A dog's lunge at what it likes, or its rehearsed jump to a given spot.
class JumpForObject final : public Component {
public:
    float jumpSpeed = 0, lungeSpeed = 0; ///< Impulses up and forward.
    float spinForce = 0;                 ///< Of the flip.
    float maxLungeDist = 0;              ///< Units: it lunges only at what is nearer.
    float cooldownMax = 0;               ///< Seconds.
    bool canJump = true;
    float jumpDelay = 0; ///< Seconds between spotting and lunging.
    Likes likesTags;
    /// Standing behind `cannedTarget`, in line with the destination, it jumps there. Both are optional.
    Ref<SceneObject> cannedJumpDestination, cannedTarget;

    bool TestForCannedJump() const;
    void PlayCannedJump();
    Routine CooldownJump();

private:
    void OnUpdate() override;

    Ref<SceneObject> FindTarget() const;
    Routine JumpForObj(Ref<SceneObject> target);
    void TakeOffTowards(Vector3 point);
};
