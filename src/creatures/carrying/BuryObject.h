#pragma once

#include "creatures/Likes.h"
#include "platform/scene/Component.h"

/// Snatches a liked thing and follows the hole with it, to bury it under a mound or to drop it in.
class BuryObject final : public Component {
public:
    Likes likesTags;
    Ref<SceneObject> holdPos;
    Ref<SceneObject> mound; ///< A swallowable template that is no `detailObject`. It yields what lies under it.
    bool dropsInstead = false;
    float holeDropDist = 1;    ///< Units from the hole at which it drops what it carries.
    float pickupResetTime = 2; ///< Seconds from a drop to the next snatch.
    bool canPickup = true;

    bool IsHoldingObject() const { return bool(_heldObj); }
    /// Buries what it carries, a second from now.
    void Bury();
    void DropMound();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnContactEnter(const Contact& contact) override;

    void Snatch(SceneObject& object);
    Routine Drop();

    Ref<SceneObject> _heldObj;
    std::string _heldObjTag;
    std::string _defaultLikesTag;
};
