#include "levels/desert/DesertTree.h"

#include "core/RM.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/sound/MusicManager.h"
#include "props/fire/Burning.h"

REGISTER_COMPONENT(DesertTree, FIELDS(leaves, released, timeBetweenRelease), OPERATIONS(OnBurned));

namespace {
constexpr float LEAF_SPEED = 2, LEAF_TORQUE = 2;
} // namespace

void DesertTree::OnBurned() {
    if (std::exchange(released, true))
        return;
    RM::musicManager->StartMusic();
    StartRoutine(ReleaseLeaves());
}

Routine DesertTree::ReleaseLeaves() {
    for (const Ref<SceneObject> leaf : leaves) {
        Shed(*leaf);
        co_await Seconds(timeBetweenRelease);
    }
}

void DesertTree::Shed(SceneObject& leaf) const {
    leaf.GetOrAdd<Burning>();
    Rigidbody& body = *leaf.Get<Rigidbody>();
    body.isKinematic = false;
    body.AddForce(Normalized(leaf.Position() - Owner().Position()) * LEAF_SPEED, ForceMode::VelocityChange);
    body.AddTorque(Random::OnUnitSphere() * LEAF_TORQUE);
    leaf.SetParent(nullptr);
}
