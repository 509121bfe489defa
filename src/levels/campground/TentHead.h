#pragma once

#include "platform/scene/Component.h"

#include <vector>

class HeadLookAt;

/// The camper who looks out of the tent, until popcorn brings the crows.
class TentHead final : public Component {
public:
    Ref<SceneObject> head;
    bool outside = false;
    Ref<HeadLookAt> lookAt;
    Ref<SceneObject> triggerObj; ///< Swallowing it brings the head out.
    std::vector<Ref<SceneObject>> crows, crowPos, detailCrows;

    void ReleaseCrows();
};
