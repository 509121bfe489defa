/*
 * Strips a creature of its AI and animation, frees its body to tumble and gives it a box to
 * collide with, all once, when the component starts.
 */
#include "creatures/eating/AnimalDie.h"

#include "creatures/ai/AIBehavior.h"
#include "hole/FallState.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(AnimalDie);

void AnimalDie::OnStart() {
    constexpr Vector3 BODY_SIZE{0.48f, 0.26f, 0.76f};

    if (const Ref<AIBehavior> ai = Get<AIBehavior>())
        ai->DestroyComponent();
    if (const Ref<Animation> animation = Get<Animation>())
        animation->DestroyComponent();
    Get<Rigidbody>()->ClearConstraints();
    Owner().Add<BoxCollider>().size = BODY_SIZE;
    // Must follow the Add above, which has just changed the set of colliders.
    if (const Ref<FallState> fallState = Get<FallState>())
        fallState->UpdateColliders();
}
