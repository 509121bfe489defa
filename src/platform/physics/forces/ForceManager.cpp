/*
 * Applies a force field to the running bodies on its layers. Each physics step sums the generators
 * at a body's centre of mass, scales the sum by the masks' weight there, and hands it over as an
 * acceleration, so mass does not matter. Generators and masks are kept with the frame they were
 * registered with, and are skipped while either is gone or the part is not running.
 */
#include "platform/physics/forces/ForceManager.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(ForceManager, FIELDS(layers));

void ForceManager::Register(Ref<ForceGenerator> generator, Ref<SceneObject> frame) {
    _generators.push_back({generator, frame});
}

void ForceManager::Register(Ref<ForceMask> mask, Ref<SceneObject> frame) {
    _masks.push_back({mask, frame});
}

void ForceManager::OnPhysicsStep() {
    if (std::ranges::none_of(_generators, &Framed<ForceGenerator>::Acts))
        return;
    World::ForEachRunning<Rigidbody>([&](Rigidbody& body) {
        if (body.isKinematic || !layers.Has(body.Owner().Layer()))
            return;
        const Vector3 center = body.WorldCenterOfMass();
        body.AddForce(AccelerationAt(center, body.Velocity()) * WeightAt(center), ForceMode::Acceleration);
    });
}

Vector3 ForceManager::AccelerationAt(Vector3 position, Vector3 velocity) const {
    Vector3 sum{};
    for (const Framed<ForceGenerator>& generator : _generators) {
        if (!generator.Acts())
            continue;
        const SceneObject& frame = *generator.frame;
        // Only the frame's place and turn count here, so ranges stay in world units; the masks
        // below also take its scale.
        sum += frame.TransformDirection(generator.part->AccelerationAt(
            frame.InverseTransformDirection(position - frame.Position()), frame.InverseTransformDirection(velocity)));
    }
    return sum;
}

float ForceManager::WeightAt(Vector3 position) const {
    // Registered masks that are all disabled leave the sum at 0, which turns the field off.
    float sum = _masks.empty() ? 1 : 0;
    for (const Framed<ForceMask>& mask : _masks)
        if (mask.Acts())
            sum += mask.part->WeightAt(mask.frame->InverseTransformPoint(position));
    return Clamp01(sum);
}
