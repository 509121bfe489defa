/*
 * Scale, mass and colour change in the physics callback, one small step for each step spent in an
 * active jet, while the frame update only watches the size and unpins the cloud's FallState once
 * the limit is passed.
 */
#include "levels/sky/Cloud.h"

#include "hole/FallState.h"
#include "hole/substances/WaterBlast.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Cloud, FIELDS(saturatedColor, maxScale));

void Cloud::OnStart() {
    _material = Owner().GetInChildren<Renderer>()->GetMaterial();
    startColor = _material->GetColor();
    startScale = Size();
}

float Cloud::Size() const {
    return Length(Owner().LocalScale());
}

void Cloud::OnUpdate() {
    if (Size() > maxScale)
        if (const Ref<FallState> fallState = Get<FallState>())
            fallState->UnPin();
}

void Cloud::OnTriggerStay(Collider& other) {
    const Ref<WaterBlast> jet = other.Get<WaterBlast>();
    if (!jet || !jet->IsBlasting() || Size() >= maxScale)
        return;
    Log::Info("cloud is hitting {}", other.Owner().Name());
    Owner().SetLocalScale(Owner().LocalScale() * CLOUD_GROW_SPEED);
    if (const Ref<Rigidbody> body = Get<Rigidbody>())
        body->mass *= CLOUD_GROW_SPEED;
    // Runs from 0 at the starting size to 1 at `maxScale`: a start of 1, a limit of 3 and a size
    // of 2 give 0.5. A limit no higher than the start would spoil the division, so it counts as 1.
    const float grown = maxScale > startScale ? (Size() - startScale) / (maxScale - startScale) : 1;
    _material->SetColor(Lerp(startColor, saturatedColor, grown));
}
