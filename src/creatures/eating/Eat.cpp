/*
 * Turns contact with a liked thing into a meal. TryToEat counts it, tells the AI, gets rid of the
 * food, then informs a frog, plays the sounds and grows the eater if asked. The two counters in
 * CountMeal run down separately, one towards an event and the other towards extra mass.
 */
#include "creatures/eating/Eat.h"

#include "creatures/ai/AIBehavior.h"
#include "creatures/frog/FrogBehavior.h"
#include "hole/respawn/RespawnableObject.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Eat,
                   FIELDS(likesTags, scaleUpOnEat, scaleAmount, massAddAmount, eatSound, moveCameraOnEat,
                          moveCameraOnEatNumber, onEatCompleteEvent, addExtraMassOnEatNumber, extraMass),
                   OPERATIONS(TryToEat, ScaleUp));

void Eat::OnContactEnter(const Contact& contact) {
    TryToEat(contact.other.Owner());
}

void Eat::TryToEat(SceneObject& other) {
    if (!IsLiked(other, likesTags))
        return;
    CountMeal();
    OnDestroyOther(other);
    if (const Ref<FrogBehavior> frog = Get<FrogBehavior>())
        frog->OnEat();
    Audio::Play(eatSound);
    Audio::Play("Pop");
    if (scaleUpOnEat)
        ScaleUp();
}

void Eat::CountMeal() {
    // From 3 it fires at the third meal, and from 0 at the first, since -1 passes too. Clearing
    // the flag stops both the event and the count.
    if (moveCameraOnEat && --moveCameraOnEatNumber <= 0) {
        moveCameraOnEat = false;
        onEatCompleteEvent.Invoke();
    }
    // The test for exactly 0 makes this a single gain: from 2 the count goes 1, 0, -1. A start of
    // 0 skips it.
    if (--addExtraMassOnEatNumber == 0) {
        Get<Rigidbody>()->mass += extraMass;
        Log::Info("Add extra mass");
    }
}

void Eat::OnDestroyOther(SceneObject& other) {
    if (const Ref<AIBehavior> ai = Get<AIBehavior>())
        ai->OnEat(other);
    else
        Log::Warning("No AI on {}", Owner().Name());
    // On true the thing keeps its tag and is not destroyed here.
    if (RespawnableObject::CheckRespawnable(other))
        return;
    // It lasts until the end of the frame, and must not make a second meal meanwhile.
    other.SetTag("");
    other.Destroy();
}

void Eat::ScaleUp() {
    constexpr float SECONDS = 0.5f;
    Tween::ScaleBy(Owner(), Vector3(scaleAmount), SECONDS).Eased(EaseType::EaseOutElastic);
    Get<Rigidbody>()->mass += massAddAmount;
}

Routine Eat::Destroy(Ref<SceneObject> object, float delay) {
    co_await Seconds(delay);
    if (object)
        object->Destroy();
}
