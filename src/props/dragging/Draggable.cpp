/*
 * Readies a draggable at the start: it hides the separate surface body, and picks the body whose
 * speed drives the drag sound if none was set.
 */
#include "props/dragging/Draggable.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Draggable, FIELDS(surface, surfaceObj, dragLoop, dragSoundSource, onGrab, onRelease));

void Draggable::OnStart() {
    if (surfaceObj)
        surfaceObj->Owner().SetActive(false);
    else if (surface)
        Log::Error("Draggable {} requires a surfaceObj", Owner().Name());
    if (!dragSoundSource)
        dragSoundSource = surfaceObj ? surfaceObj : Get<Rigidbody>();
}
