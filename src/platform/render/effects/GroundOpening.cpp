/*
 * Draws the standard cup, stretched by `ShaftMatrix`, which also gives the bounds, so that the two
 * agree.
 */
#include "platform/render/effects/GroundOpening.h"

#include "platform/render/DrawList.h"
#include "platform/render/StandardMeshes.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(GroundOpening, BASE(Renderer), FIELDS(radius));

Ref<GroundOpening> GroundOpening::Current() {
    Ref<GroundOpening> newest;
    // Each running one replaces the one before, so the last visited wins; with none the reference
    // stays empty.
    World::ForEachRunning<GroundOpening>([&](GroundOpening& opening) { newest = opening; });
    return newest;
}

float GroundOpening::WorldRadius() const {
    return std::abs(radius * Owner().WorldScale().x);
}

Bounds GroundOpening::WorldBounds() const {
    return StandardMeshes::Shaft().LocalBounds().Transformed(ShaftMatrix());
}

void GroundOpening::Submit(DrawList& list) {
    list.Add(*this, StandardMeshes::Shaft(), ShaftMatrix());
}

Material& GroundOpening::DefaultMaterial() const {
    return Material::Standard("Shaft");
}

Matrix4 GroundOpening::ShaftMatrix() const {
    const float width = WorldRadius();
    // The cup is 1 deep, so this scale is the depth itself: a radius of 3 gives 8.
    const float depthInDarkness = 2 + 2 * width;
    return PoseMatrix(Owner().DrawPosition(), {}, {width, depthInDarkness, width});
}
