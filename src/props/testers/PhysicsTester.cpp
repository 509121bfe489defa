/*
 * Picks its renderer's material in each update from the body's vertical velocity.
 */
#include "props/testers/PhysicsTester.h"

#include "platform/physics/Rigidbody.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(PhysicsTester, FIELDS(onMat, offMat));

void PhysicsTester::OnUpdate() {
    constexpr float FALLING_SPEED = -0.1f;
    // The margin ignores slight jitter: -0.05 still shows offMat, -0.2 shows onMat.
    Get<Renderer>()->SetMaterial(Get<Rigidbody>()->Velocity().y < FALLING_SPEED ? onMat : offMat);
}
