#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class Animation;
class ChickenJumper;
class HoleSnake;
class ParticleSystem;

/// A button that the tip of the hole's snake presses. It honks a megaphone, which startles the chicken beside it.
class ChickenSnakeAlarm final : public Component {
public:
    Ref<SceneObject> button;
    Ref<SceneObject> buttonActivationPoint;
    float buttonActivationDist = 1; ///< The tip presses from this near to that point.
    Vector3 buttonPushPosition{};   ///< Local.
    float buttonEaseSpeed = 6;      ///< A rate per second.
    Ref<SceneObject> snakeTip;

    bool triggersMegaphone = true;
    CueName megaphoneSound = "megaphone";
    Ref<Animation> megaphoneAnimation;
    Ref<ParticleSystem> megaphoneParticles;

    bool hasChicken = true;
    Ref<SceneObject> chicken;
    float chickenMinDistance = 2; ///< From the megaphone; any farther, and it takes no notice.
    Ref<ChickenJumper> jumper;

    bool invokeEventOnPress = false; ///< Takes the place of the chicken's leap.
    EventList onPressEvent;
    bool canInvokeMultipleTimes = false;

    void Honk();

private:
    void OnStart() override;
    void OnUpdate() override;

    void StartleChicken();

    Ref<HoleSnake> _holeSnake;
    Vector3 _buttonStartPosition{};
    bool _pushed = false;
    bool _complete = false;
};
