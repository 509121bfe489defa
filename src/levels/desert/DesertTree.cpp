/*
 * Burning through starts the music and a routine that lets the leaves go at a fixed interval. Each
 * leaf is set alight, handed over to physics, pushed away from the tree and detached.
 */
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
    // Sets the flag and tests its old value in one step, so a repeated call starts neither the
    // music nor a second routine.
    if (std::exchange(released, true))
        return;
    RM::musicManager->StartMusic();
    StartRoutine(ReleaseLeaves());
}

Routine DesertTree::ReleaseLeaves() {
    for (const Ref<SceneObject> leaf : leaves) {
        const Ref<Rigidbody> body = leaf ? leaf->Get<Rigidbody>() : nullptr;
        if (!body) {
            // The rest still fall, on time.
            Log::Error("{}: a leaf is missing, or has no body", Owner().Path());
        } else {
            Shed(*body);
        }
        // Waited after a missing leaf too: at 0.34 s the third entry has its turn at 0.68 s,
        // whatever became of the first two.
        co_await Seconds(timeBetweenRelease);
    }
}

void DesertTree::Shed(Rigidbody& body) const {
    SceneObject& leaf = body.Owner();
    leaf.GetOrAdd<Burning>();
    // Comes before the pushes, since forces do not move a kinematic body.
    body.isKinematic = false;
    body.AddForce(Normalized(leaf.Position() - Owner().Position()) * LEAF_SPEED, ForceMode::VelocityChange);
    body.AddTorque(Random::OnUnitSphere() * LEAF_TORQUE);
    leaf.SetParent(nullptr);
}
