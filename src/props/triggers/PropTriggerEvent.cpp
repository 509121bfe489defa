/*
 * Filters trigger callbacks by tag and passes them on to three event lists. Counts guards all
 * three, so with onlyOnce the first accepted entry also silences later stays and exits.
 */
#include "props/triggers/PropTriggerEvent.h"

#include "platform/physics/Collider.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(PropTriggerEvent, FIELDS(tags, triggerEnterEvent, triggerStayEvent, triggerExitEvent, onlyOnce));

void PropTriggerEvent::OnStart() {
    if (const Ref<MeshRenderer> shape = Get<MeshRenderer>())
        shape->SetEnabled(false);
}

bool PropTriggerEvent::CheckTags(const Collider& other) const {
    // The tag must match exactly, and an empty list matches nothing.
    return std::ranges::find(tags, other.Owner().Tag()) != tags.end();
}

void PropTriggerEvent::OnTriggerEnter(Collider& other) {
    if (!Counts(other))
        return;
    // Set before the event fires, so that an entry caused by the event itself no longer counts.
    _used = onlyOnce;
    triggerEnterEvent.Invoke();
}

void PropTriggerEvent::OnTriggerStay(Collider& other) {
    if (Counts(other))
        triggerStayEvent.Invoke();
}

void PropTriggerEvent::OnTriggerExit(Collider& other, ExitCause) {
    if (Counts(other))
        triggerExitEvent.Invoke();
}
