/*
 * Answers queries about the physical world, decides which colliders meet, and runs the step. Ray,
 * line and sphere casts share the simulation's `Cast`, while the overlap query searches its tree
 * of boxes directly; both pass fixtures through the same filter. The table of layers is built from
 * content and read by `LayersMetBy`.
 */
#include "platform/physics/Physics.h"

#include "platform/base/PerRun.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"
#include "platform/physics/colliders/WheelCollider.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Probes.h"
#include "platform/physics/internal/Simulation.h"
#include "platform/scene/World.h"

namespace {

struct CollisionMatrix {
    CollisionMatrix() {
        try {
            Read(Content::Document("layers.yaml").At("collisions"));
        } catch (const ContentError& error) {
            // A content error is logged and not passed on; the rows keep what was read before it.
            Log::Error("{}", error.what());
        }
    }

    void Read(const Node& collisions) {
        for (const Node& entry : collisions.Entries()) {
            const int layer = Layers::Read(entry.WithText(entry.Key()));
            for (const Node& item : entry.Items()) {
                const int other = Layers::Read(item);
                // Written both ways, so content need name a pair only once: if layer 3 lists 5,
                // row 3 gains 5 and row 5 gains 3.
                rows[layer] = rows[layer] | LayerMask::Of(other);
                rows[other] = rows[other] | LayerMask::Of(layer);
            }
        }
    }

    std::array<LayerMask, Layers::COUNT> rows;
};

struct QueryFilter {
    LayerMask layers;
    Triggers triggers;

    bool operator()(const Fixture& fixture) const {
        return layers.Has(fixture.collider.Owner().Layer()) && !fixture.IsRim() &&
               (triggers == Triggers::Hit || !fixture.collider.isTrigger);
    }
};

} // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    // A ray is a sphere of radius 0, so both kinds of cast follow one path.
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    std::vector<RayHit> hits;
    Simulation::Get().Cast(ray, 0, maxDistance, QueryFilter{layers, triggers}, &hits);
    // Hits at equal distance keep the order in which the cast found them.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask layers, Triggers triggers) {
    // The direction is not normalised, so the limit is given as a true length: from (0, 0, 0) to
    // (0, 3, 4) it is 5.
    return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                          Triggers triggers) {
    return Simulation::Get().Cast(ray, std::max(radius, 0.0f), maxDistance, QueryFilter{layers, triggers});
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers, Triggers triggers) {
    Simulation& simulation = Simulation::Get();
    // The search reads stored boxes, which must first follow objects that have just moved.
    simulation.CatchUp();
    const QueryFilter sees{layers, triggers};
    const btDbvtVolume around = btDbvtVolume::FromCR(ToBullet(center), radius);
    std::vector<Ref<Collider>> found;
    // The boxes only narrow the choice; a fixture near a corner of the sphere's box can still fail
    // the exact test below.
    simulation.Space().Search([&](const btDbvtVolume& box) { return Intersect(box, around); },
                              [&](const Fixture& fixture) {
                                  if (sees(fixture) && Probes::OverlapsSphere(fixture, center, radius))
                                      found.push_back(fixture.collider);
                              });
    return found;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    Fixture &first = a.Simulated(), &second = b.Simulated();
    if (&a == &b || !first.IsSimulated() || !second.IsSimulated())
        return;
    // Erasing before adding keeps one entry per pair however often this is called, and does all
    // the work when `ignore` is false.
    std::erase(first.ignored, &second);
    std::erase(second.ignored, &first);
    if (ignore) {
        first.ignored.push_back(&second);
        second.ignored.push_back(&first);
    }
    Simulation::Get().Refilter(first);
}

LayerMask Physics::LayersMetBy(int layer) {
    // `at` throws for a layer outside the table.
    return PerRun<CollisionMatrix>().rows.at(layer);
}

void Physics::Step() {
    // Wheels go first, so whatever they apply is in place when the step runs.
    World::ForEachRunning<WheelCollider>([](WheelCollider& wheel) { wheel.Support(); });
    Simulation::Get().Step();
}
