#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

class Animator;
class ButtonToCam;
class HeadLookAt;
class QuadcopterBehavior;
class TeleportHole;

/// A rig for filming the newsroom. Comma and period (or the gamepad's first two buttons) step through the shots, its
/// third button fires `bAction`, Return opens the hole, 8, 9 and 0 turn Tib's head, and 4, 5 and 6 his guest's.
class NewsroomTrailerManager final : public Component {
public:
    enum class ButtonAction { TeleportHole, BlowUpQuadcopter, ResetRotation, PlayAnimation };

    std::vector<Ref<ButtonToCam>> cameras;
    int currentCamIndex = 0;

    ButtonAction bAction = ButtonAction::TeleportHole;
    Ref<TeleportHole> startTeleport;
    Ref<QuadcopterBehavior> quadcopter;
    Ref<SceneObject> resetRot;
    Ref<Animator> animator;
    std::string animationName;

    Ref<HeadLookAt> headLookAtRaccoon, headLookAtGuest; ///< Without the first, the digit keys do nothing.
    Ref<SceneObject> lookTargetTV, lookTargetGuest;     ///< Tib's.
    Ref<SceneObject> lookTargetRaccoon, lookTargetPhone;

    void SetCamera(int index);
    void ClearRaccoonLookTargets();
    void ClearGuestLookTargets();
    void SetRaccoonLookPos(SceneObject& target);
    void SetGuestLookPos(SceneObject& target);
    void SetBothLookPos(SceneObject& target);

private:
    void OnStart() override;
    void OnUpdate() override;

    void StepCamera(int step);
    void DoAction();
    void AimRaccoon();
    void AimGuest();
};
