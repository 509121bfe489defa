/*
 * Undoes whatever turn the icon got from its parent by writing back its starting world rotation
 * late in each frame, and renews the draw order on the material that it has by then.
 */
#include "creatures/natures/NatureIcon.h"

#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(NatureIcon, OPERATIONS(SetRenderQueue));

void NatureIcon::OnStart() {
    _originalRotation = Owner().Rotation();
}

void NatureIcon::OnLateUpdate() {
    Owner().SetRotation(_originalRotation);
    SetRenderQueue(); // A change of nature brings a new material.
}

void NatureIcon::SetRenderQueue() {
    constexpr int AFTER_EVERYTHING = 9000;
    Get<Renderer>()->GetMaterial()->queue = AFTER_EVERYTHING;
}
