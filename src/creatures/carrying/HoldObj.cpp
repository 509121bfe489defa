/*
 * Takes the first liked thing touched, or one given from the start, has it follow holdPos each
 * frame and gives it back once the carrier sinks below LET_GO_DEPTH.
 */
#include "creatures/carrying/HoldObj.h"

#include "creatures/ai/AIBehavior.h"
#include "creatures/carrying/Carrying.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HoldObj, FIELDS(likesTags, heldObj, holdPos));

void HoldObj::OnStart() {
    if (heldObj)
        Carrying::PickUp(*heldObj);
}

void HoldObj::OnContactEnter(const Contact& contact) {
    SceneObject& other = contact.other.Owner();
    // At exactly -0.5 it no longer picks anything up but has not yet let go either; that takes a
    // lower height.
    if (heldObj || Owner().Position().y <= Carrying::LET_GO_DEPTH || !IsLiked(other, likesTags) ||
        !other.Get<Rigidbody>())
        return;
    heldObj = other;
    Carrying::PickUp(other);
    if (const Ref<AIBehavior> ai = Get<AIBehavior>())
        ai->SetChaseGoal(nullptr);
}

void HoldObj::OnUpdate() {
    if (!heldObj)
        return;
    HoldObject();
    if (Owner().Position().y < Carrying::LET_GO_DEPTH)
        Carrying::LetGo(*std::exchange(heldObj, nullptr));
}

void HoldObj::HoldObject() {
    Carrying::Carry(*heldObj, *holdPos);
}
