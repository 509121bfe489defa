#pragma once

#include "platform/scene/Component.h"

#include <vector>

class HeadLookAt;

/// The camper who looks out of the tent, until popcorn brings the crows.
class TentHead final : public Component {
public:
    Ref<SceneObject> head; ///< Placed outside. It hides at its parent's origin.
    bool outside = false;
    Ref<HeadLookAt> lookAt;
    Ref<SceneObject> triggerObj;               ///< Swallowing it brings the head out.
    std::vector<Ref<SceneObject>> crows;       ///< Hidden until they are released.
    std::vector<Ref<SceneObject>> crowPos;     ///< Where each of them appears.
    std::vector<Ref<SceneObject>> detailCrows; ///< Scenery, which is gone once the others have come.

    void ReleaseCrows();

private:
    void OnStart() override;
    void OnUpdate() override;

    void MoveHead();
    Routine SetUpCrows();
    Routine ReleaseCrowsRoutine();

    Vector3 inPosition{}, outPosition{};
    Vector3 startScale{};
};
