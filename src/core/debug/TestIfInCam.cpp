/*
 * Tests the world bounds of its own object's `Renderer` against `RM::mainCamera`, so both must
 * exist whenever it updates.
 */
#include "core/debug/TestIfInCam.h"

#include "core/RM.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TestIfInCam);

void TestIfInCam::OnUpdate() {
    Log::Often("{}", RM::mainCamera->Sees(Get<Renderer>()->WorldBounds()) ? "Visible" : "Not visible");
}
