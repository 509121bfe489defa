/*
 * Bursts a balloon on a hard enough landing, once a routine started with it has armed it.
 * BreakBalloon can also be called directly, which skips both the delay and the force test.
 */
#include "levels/waterpark/WaterBalloon.h"

#include "core/Layer.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "props/water/WaterVolume.h"

REGISTER_COMPONENT(WaterBalloon, FIELDS(breakForce, waterPrefab, debugDontBreak), OPERATIONS(BreakBalloon));

void WaterBalloon::OnStart() {
    _canBreak = false;
    StartRoutine(Arm());
}

Routine WaterBalloon::Arm() {
    co_await Seconds(DELAY_BEFORE_CAN_BREAK);
    _canBreak = true;
}

void WaterBalloon::OnContactEnter(const Contact& contact) {
    if (!_canBreak)
        return;
    const SceneObject& other = contact.other.Owner();
    const bool breaksOnIt = other.Layer() == Layer::Ground || other.Layer() == Layer::Hole || other.Name() == "Catcher";
    // Both sides are squared: with a `breakForce` of 2, an impulse of 1.5 gives 2.25 and bursts
    // it, while 1.4 gives 1.96 and does not.
    if (breaksOnIt && LengthSquared(contact.impulse) > breakForce)
        BreakBalloon();
}

void WaterBalloon::BreakBalloon() {
    if (debugDontBreak)
        return;
    Audio::Play("Water Balloon Pop");
    const Vector3 position = Owner().Position();
    // The pool is laid at world height 0, while the splash plays at the height of the burst.
    if (waterPrefab)
        World::Instantiate(waterPrefab, WithY(position, 0), Quaternion{});
    else
        Log::Warning("The water balloon {} bursts into no pool: it has none to leave", Owner().Name());
    if (const Ref<ParticleSystem> splash = WaterVolume::SharedSplash()) {
        splash->Owner().SetPosition(position);
        splash->Play();
    }
    Owner().Destroy();
}
