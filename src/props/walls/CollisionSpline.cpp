/*
 * Manages a set of wall runs, each a child object with its own spline. When the set is created it
 * bakes the listed runs in order and takes a name that tells when its walls are solid. A new run
 * is listed and parented here, since its bake looks for the set on its parent.
 */
#include "props/walls/CollisionSpline.h"

#include "platform/geometry/Spline.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/SetCollisionOnCameraMove.h"
#include "props/walls/CollisionSplineComponent.h"

REGISTER_COMPONENT(CollisionSpline, FIELDS(CollisionComponents, CameraCollision), OPERATIONS(BakeAllComponents));
REGISTER_COMPONENT(CollisionSplineParent, FIELDS(CollisionSplines));

SceneObject& CollisionSpline::CreateCollisionSplineComponent() {
    SceneObject& run = World::Create("Collision Spline Component");
    Spline& spline = run.Add<Spline>();
    spline.interpolation = SplineInterpolation::Linear;
    SetupChildren(spline);
    CollisionComponents.push_back(run.Add<CollisionSplineComponent>());
    run.SetParent(Owner());
    return run;
}

void CollisionSpline::SetupChildren(Spline& spline) {
    // Two nodes on the z axis, from -1.5 to 3.5, give one straight segment of 5 units.
    spline.AddNode(GetNodeName(0)).Owner().SetLocalPosition({0, 0, -1.5f});
    spline.AddNode(GetNodeName(1)).Owner().SetLocalPosition({0, 0, 3.5f});
}

std::string CollisionSpline::GetNodeName(int num) {
    // Pads with zeros to four digits: 1 becomes 0001.
    return fmt::format("{:04}", num);
}

void CollisionSpline::BakeAllComponents() {
    for (const Ref<CollisionSplineComponent> run : CollisionComponents) {
        if (!run)
            return;
        run->Bake();
        Owner().SetName(BakedName());
    }
}

std::string CollisionSpline::BakedName() const {
    if (!CameraCollision)
        return "OuterCollision";
    const std::vector<bool>& solid = CameraCollision->cameras;
    // An empty list stands for all ten shots. Otherwise the indices of the true entries are strung
    // together: true, false, true gives 02Collision.
    std::string shots = solid.empty() ? "0123456789" : "";
    for (std::size_t shot = 0; shot < solid.size(); ++shot)
        if (solid[shot])
            shots += std::to_string(shot);
    return shots + "Collision";
}
