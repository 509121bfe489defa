#pragma once

#include "creatures/Likes.h"
#include "platform/scene/Component.h"

/// A crow's flight. It takes wing when it drops from above its cruising height, and flaps along with its beak down
/// until it touches the ground or is knocked out.
class Bird final : public Component {
public:
    float height = 0;   ///< Cruising height; it takes that of a liked thing instead, if there is one.
    float stunTime = 0; ///< Seconds.
    Likes likesTags;    ///< The last tag decides. It only steers to them if it has a `HoldObj`.
    bool stunned = false;
    Ref<SceneObject> defaultDest; ///< Optional. An object named "BirdDefaultDest" replaces it.
    std::string flapAnimName = "CrowFlap";
    float speed = 0;       ///< Of turning, in radians a second.
    float flapDelay = 0;   ///< Seconds from the start of a flap to its push.
    float flapForce = 150; ///< The speed that a flap adds.
    float flapTime = 0;    ///< The least seconds between flaps.

    void SetFlying(bool state);
    bool GetIsFlying() const { return _flying; }
    void UnStun() { stunned = false; }
    void FlapReady() { _canFlap = true; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    void KeepUp();
    Routine Flap();
    void KeepUpright();
    void ChooseDestination();
    void Steer();
    bool IsKnockedOutBy(const Contact& contact) const;

    Ref<SceneObject> _destination;
    bool _flying = true; ///< So that the start lands it.
    bool _canFlap = true;
};
