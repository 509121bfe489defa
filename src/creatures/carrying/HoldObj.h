#pragma once

#include "creatures/Likes.h"
#include "platform/scene/Component.h"

/// Picks up the first liked thing that the creature bumps into, and carries it until the creature is swallowed.
class HoldObj final : public Component {
public:
    Likes likesTags;
    Ref<SceneObject> heldObj; ///< May be given, for a creature that starts with its mouth full.
    Ref<SceneObject> holdPos;

    void HoldObject();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnContactEnter(const Contact& contact) override;
};
