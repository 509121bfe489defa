/*
 * Turns one spline into slabs under a holder object. Bake learns from the set on its parent
 * whether these are camera walls, replaces the old holder, and has CreateCube build one or two
 * slabs for each segment. The kind of wall decides the material and which debug switch makes it
 * visible. At the end PlaceCeiling provides a ceiling that all runs share.
 */
#include "props/walls/CollisionSplineComponent.h"

#include "core/Globals.h"
#include "core/Layer.h"
#include "core/util/Extensions.h"
#include "platform/content/Content.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "props/walls/CollisionSpline.h"

REGISTER_COMPONENT(CollisionWall, FIELDS(IsExterior));
REGISTER_COMPONENT(CollisionSplineComponent,
                   FIELDS(SegmentWidth, CreateCollisionBuffer, CollisionBufferOffsetDistance, BuildOnRightHandSide,
                          collisionLayer),
                   OPERATIONS(Bake));

namespace {

constexpr const char* WALL_HOLDER = "CollisionParent";
constexpr const char* CEILING = "CollisionSky";
constexpr Vector3 CEILING_POSITION{0, 40, 0}, CEILING_SIZE{100, 0.4f, 100};

SceneObject& CreateSlab(std::string name, Ref<SceneObject> parent, std::string_view material, bool visible) {
    SceneObject& slab = World::Instantiate(Content::Template("Walls/Slab"), parent);
    slab.SetName(std::move(name));
    MeshRenderer& renderer = *slab.Get<MeshRenderer>();
    renderer.SetMaterial(Content::Load<Material>(material));
    // Only the drawing is switched; the slab stays active in the scene.
    renderer.SetEnabled(visible);
    return slab;
}

void PlaceCeiling(SceneObject& holder) {
    Ref<SceneObject> ceiling = World::Find(CEILING);
    if (!ceiling) {
        // Prefers the first holder in the scene, and falls back on the one just baked.
        const Ref<SceneObject> firstHolder = World::Find(WALL_HOLDER);
        ceiling = CreateSlab(CEILING, firstHolder ? *firstHolder : holder, "Collision", Globals::debugShowCollision);
        ceiling->SetLocalScale(CEILING_SIZE);
        ceiling->SetLayer(Layer::Sky);
    }
    ceiling->SetPosition(CEILING_POSITION);
}

} // namespace

void CollisionSplineComponent::Bake() {
    // The parent must exist and carry a CollisionSpline, as neither is checked.
    const CollisionSpline& set = *Owner().Parent()->Get<CollisionSpline>();
    _isCameraWall = bool(set.CameraCollision);
    // Destroyed at once, with its walls and the ceiling if that hangs there. A ceiling still
    // waiting to be destroyed could be found by PlaceCeiling, and no new one would be made.
    if (const Ref<SceneObject> old = Owner().FindChild(WALL_HOLDER))
        old->DestroyImmediately();
    SceneObject& holder = World::Create(WALL_HOLDER, Owner());
    holder.Add<CollisionWall>();

    Spline& spline = *Get<Spline>();
    // Must come before the walls, which take their direction and length from the nodes; a
    // difference in height would tilt them.
    for (const Ref<SplineNode> node : spline.Nodes())
        Extensions::SetPositionY(node->Owner(), 0);
    for (const Spline::Segment& segment : spline.Segments()) {
        CreateCube(segment, holder, false);
        // Outer walls get no buffer, whatever the option says.
        if (_isCameraWall && CreateCollisionBuffer)
            CreateCube(segment, holder, true);
    }
    Owner().SetName(set.BakedName());
    PlaceCeiling(holder);
}

void CollisionSplineComponent::CreateCube(const Spline::Segment& segment, SceneObject& clParent,
                                          bool asExterior) const {
    SceneObject& wall =
        _isCameraWall
            ? CreateSlab("CollisionWall Camera", clParent, "CollisionCamera", Globals::debugShowCameraCollision)
            : CreateSlab("CollisionWall Outer", clParent, "Collision", Globals::debugShowCollision);
    const Vector3 start = segment.start->Owner().Position(), end = segment.end->Owner().Position();
    // Nodes at z 0 and 10 give a wall centred at z 5, turned along the segment and scaled to 10 in
    // its length.
    wall.SetPose(WithY((start + end) / 2.0f, 0), LookRotation(end - start));
    wall.SetLocalScale({SegmentWidth, COLLISION_Y_SCALE, Distance(start, end)});
    // The buffer is on the default layer, and only the wall itself uses the run's chosen layer.
    wall.SetLayer(asExterior ? Layer::Default : static_cast<int>(collisionLayer));
    wall.Add<CollisionWall>().IsExterior = asExterior;
    if (asExterior) {
        // Needs the pose set above, since it goes by the wall's own right. Only the buffer is
        // shifted, by 0.4 with the default values, or -0.4 for the left side.
        wall.Translate(wall.Right() * (CollisionBufferOffsetDistance * (BuildOnRightHandSide ? 1.0f : -1.0f)));
        wall.SetName(wall.Name() + "Buffer");
    }
}
