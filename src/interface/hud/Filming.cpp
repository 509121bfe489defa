/*
 * Measures one object and frames it for a panel's camera. The zoom and the aim both start from
 * MainBounds, so the renderer it picks decides what sits in the middle of the picture and how much
 * of it fits.
 */
#include "interface/hud/Filming.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/util/Extensions.h"
#include "hole/FallState.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace {

/// That of its own renderer or, failing that, of the largest below it.
Bounds MainBounds(SceneObject& object) {
    if (const Ref<MeshRenderer> own = object.Get<MeshRenderer>())
        return own->WorldBounds();
    // With no renderer at all, the result is a box of no size at the pivot.
    Bounds largest{object.Position(), {}};
    for (const Ref<MeshRenderer> renderer : object.GetAllInChildren<MeshRenderer>())
        if (const Bounds bounds = renderer->WorldBounds(); Length(bounds.extents) > Length(largest.extents))
            largest = bounds;
    return largest;
}

} // namespace

void Filming::SetFilmed(Ref<SceneObject> object, bool filmed) {
    if (object)
        Extensions::SetLayer(object, filmed ? Globals::holeUILayer : 0, true);
}

float Filming::OrthographicSize(SceneObject& object, float zoom) {
    // The object must carry a FallState. Its wish is taken as it stands, without the zoom;
    // otherwise a diagonal of 6 at zoom 3 gives 2.
    const float wish = object.Get<FallState>()->overrideHoleUISize;
    return wish > 0 ? wish : Length(MainBounds(object).Size()) / zoom;
}

void Filming::CenterViewport(Camera& camera, Vector3 interfacePoint, float side) {
    const Vector3 center = RM::hudCamera->WorldToViewportPoint(interfacePoint);
    camera.viewport = {center.x - side / 2, center.y - side / 2, side, side};
}

void Filming::Aim(Camera& camera, SceneObject& object, float distance) {
    camera.Owner().SetPosition(MainBounds(object).center + Vec3::BACK * distance);
}
