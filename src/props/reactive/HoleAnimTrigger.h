#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

class Animation;

/// Plays a clip once the hole has rested on a spot for a moment.
class HoleAnimTrigger final : public Component {
public:
    Ref<Animation> anim;
    std::string animName;
    float timeUnderTrigger = 0.25f; ///< Seconds.
    float minHoleDistance = 0.3f;   ///< Units; the hole's centre must come nearer than this.
    Vector3 triggerPosition{};      ///< In the world. Mind that the hole's own position is 0.375 below the ground.
    Ref<SceneObject> spot; ///< If given, stands in for `triggerPosition`, so that a template can be placed anywhere.
    CueName sfxName = "Key Pickup";
    EventList onStartAnim;
    EventList onEndAnim;

    void TryPlayAnim();
    /// Also lets the hole set it off again.
    void SetNewAnimation(std::string newAnimName);
    void PlaySound(const std::string& sound);

private:
    void OnUpdate() override;
    Routine PlayAnim();

    float _triggerTimer = 0;
    bool _wasPlayed = false;
};
