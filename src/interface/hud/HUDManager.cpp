/*
 * Prepares the interface root once, when it is created: moves it out of the levels' way, keeps it
 * across scenes and wires up its anchors.
 */
#include "interface/hud/HUDManager.h"

#include "core/RM.h"
#include "core/motion/VrinUIAnchor.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HUDManager);
REGISTER_COMPONENT(HUDCamera);

namespace {

/// Beyond the far plane of any level's camera.
constexpr Vector3 HUD_POSITION{0, 999, 999};

} // namespace

void HUDManager::OnCreate() {
    Owner().SetPosition(HUD_POSITION);
    Owner().KeepAcrossScenes();
    for (const Ref<SceneObject> child : Owner().Children())
        child->SetActive(true);
    // An anchor that already names a camera keeps it. The others need a HUDCamera somewhere below
    // this root.
    for (const Ref<VrinUIAnchor> anchor : Owner().GetAllInChildren<VrinUIAnchor>(Search::All))
        if (!anchor->cam)
            anchor->cam = Owner().GetInChildren<HUDCamera>()->Get<Camera>();
}

void HUDCamera::OnStart() {
    RM::hudCameraManager = this;
}
