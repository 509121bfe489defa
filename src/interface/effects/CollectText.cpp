/*
 * Keeps the object's authored scale, waits for the watched object if there is one, then grows to
 * that scale and, unless told to stay, shrinks and destroys the object.
 */
#include "interface/effects/CollectText.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CollectText, FIELDS(timeTillRemove, fadeTime, dontStartUntilThisIsGone, startInvisible, neverRemove),
                   OPERATIONS(Remove, Destroy));

namespace {

/// A watched object at this height has gone down the hole.
constexpr float GONE_Y_POS = -5;

} // namespace

void CollectText::OnStart() {
    originalScale = Owner().LocalScale();
    if (startInvisible)
        Owner().SetLocalScale(Vec3::ZERO);
    PopInWhenDue();
}

void CollectText::OnUpdate() {
    PopInWhenDue();
}

void CollectText::PopInWhenDue() {
    // With nothing to watch, this passes on the first call, from `OnStart`.
    if (startedScale || (dontStartUntilThisIsGone && dontStartUntilThisIsGone->Position().y > GONE_Y_POS))
        return;
    // Later frames stop at this flag; without it each update would start another tween and another
    // removal.
    startedScale = true;
    Tween::ScaleTo(Owner(), originalScale, fadeTime);
    if (!neverRemove)
        CallAfter("Remove", timeTillRemove);
}

void CollectText::Remove() {
    Tween::ScaleTo(Owner(), Vec3::ZERO, fadeTime).Then([self = Ref(this)] { self->Destroy(); });
}

void CollectText::Destroy() {
    Owner().Destroy();
}
