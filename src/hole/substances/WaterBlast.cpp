/*
 * Applies a timed jet to whatever stays in its trigger. SetBlast sets the force and the time,
 * OnUpdate runs the time down, and OnTriggerStay pushes and wets things while any is left. Between
 * blasts the same trigger drowns soup ingredients instead.
 */
#include "hole/substances/WaterBlast.h"

#include "core/RM.h"
#include "creatures/eating/AnimalDie.h"
#include "hole/FallState.h"
#include "levels/soup/SoupManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "props/water/GrowingPlant.h"
#include "props/water/WetBehavior.h"

REGISTER_COMPONENT(WaterBlast, FIELDS(blastForce, explosionRadius), OPERATIONS(Spray));
REGISTER_COMPONENT(WaterBlastListener, BASE(WaterReactiveBehavior), FIELDS(OnWaterStay));

namespace {

constexpr float UPWARD_BIAS = -0.5f;
constexpr float SOUP_SURFACE_Y_POS = 0.05f;

void Wet(SceneObject& object) {
    // What already has a WetBehavior gets wetter whatever cantGetWet says; that flag only keeps a
    // new one from being added.
    if (const Ref<WetBehavior> wetness = object.Get<WetBehavior>())
        wetness->AddWet();
    else if (const Ref<FallState> fallState = object.Get<FallState>(); fallState && !fallState->cantGetWet)
        object.Add<WetBehavior>();

    if (const Ref<GrowingPlant> plant = object.Get<GrowingPlant>())
        plant->AddWet();
}

void DrownInSoup(SceneObject& ingredient) {
    // This can run at every physics step that the ingredient stays under, so an AnimalDie already
    // there is reused.
    ingredient.GetOrAdd<AnimalDie>();
    Log::Info("GOtg ingredient!");
    if (RM::soup && RM::soup->hasBroth) {
        RM::soup->AddIngredient(SoupTrigger::SoupTriggerType::bad);
        Audio::Play("Pop");
    }
}

} // namespace

void WaterBlast::SetBlast(bool state, float seconds) {
    _currentBlastForce = state ? blastForce : 0;
    // Replaces the time left and does not add to it.
    if (state)
        _blastTime = seconds;
}

void WaterBlast::OnUpdate() {
    if (IsBlasting())
        _blastTime -= Time::Delta();
}

void WaterBlast::OnTriggerStay(Collider& other) {
    SceneObject& object = other.Owner();
    if (IsBlasting()) {
        Push(other);
        Wet(object);
    } else if (object.Position().y < SOUP_SURFACE_Y_POS && object.HasTag("ingredient")) {
        DrownInSoup(object);
    }
}

void WaterBlast::Push(Collider& other) const {
    // The force can be 0 while the blast still has time left.
    if (const Ref<Rigidbody> body = other.AttachedBody(); body && _currentBlastForce > 0) {
        // Centred at the object's own height, so that only the distance from the axis counts:
        // something 3 aside and 10 up is treated as 3 away, within the default radius of 5.
        const Vector3 onAxis = WithY(Owner().Position(), other.Owner().Position().y);
        body->AddExplosionForce(_currentBlastForce, onAxis, explosionRadius, UPWARD_BIAS);
    }
}
