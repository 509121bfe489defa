/*
 * Asks the cord once a frame whether it is pulled and compares the answer with the last one: a
 * change fires a Down event, no change a Hold event.
 */
#include "props/cords/Sandbag.h"

#include "platform/scene/Register.h"
#include "props/cords/Drawstring.h"

REGISTER_COMPONENT(Sandbag, FIELDS(drawstring, onIdleDown, onIdleHold, onPulledDown, onPulledHold, overrideMaxYOnPulled,
                                   overrideMaxYPulled));

void Sandbag::OnStart() {
    _originalMaxYPulled = drawstring->activeMaxY;
}

void Sandbag::OnUpdate() {
    const bool pulled = drawstring->IsPulled();
    if (std::exchange(_isPulled, pulled) != pulled) {
        (pulled ? onPulledDown : onIdleDown).Invoke();
        return;
    }
    (pulled ? onPulledHold : onIdleHold).Invoke();
    // A frame that changes state returns above, so the new length is set from the first hold frame
    // on.
    if (overrideMaxYOnPulled)
        drawstring->activeMaxY = pulled ? overrideMaxYPulled : _originalMaxYPulled;
}
