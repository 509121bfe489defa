#include "finale/headquarters/HQVentTrigger.h"

#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HQVentTrigger, FIELDS(onVentHit), OPERATIONS(OnHit));

void HQVentTrigger::OnStart() {
    // Only the renderer is switched off, if there is one; the object itself stays active.
    if (const Ref<Renderer> renderer = Get<Renderer>())
        renderer->SetEnabled(false);
}
