/*
 * Adds speed times frame time to the object's x, and goes back to the recorded x once the limit is
 * passed.
 */
#include "presentation/movers/BackgroundScrollingObject.h"

#include "core/util/Extensions.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(BackgroundScrollingObject, FIELDS(scrollSpeed, resetOnXValue, startOffset));

void BackgroundScrollingObject::OnCreate() {
    // Recorded before the offset is applied, so that later passes start without it.
    _startPosition = Owner().Position().x;
    Owner().Translate(Vec3::RIGHT * startOffset);
}

void BackgroundScrollingObject::OnUpdate() {
    const float x = Owner().Position().x + scrollSpeed * Time::Delta();
    Extensions::SetPositionX(Owner(), x > resetOnXValue ? _startPosition : x);
}
