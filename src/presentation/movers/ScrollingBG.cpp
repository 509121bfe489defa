/*
 * Lifts the three pieces by the same step each frame, and puts them all back at their recorded
 * heights together, which keeps their spacing.
 */
#include "presentation/movers/ScrollingBG.h"

#include "core/util/Extensions.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ScrollingBG, FIELDS(front, middle, back, speed));

void ScrollingBG::OnStart() {
    _frontPos = front->Position().y;
    _middlePos = middle->Position().y;
    _backPos = back->Position().y;
}

void ScrollingBG::OnUpdate() {
    for (Ref<SceneObject> piece : {front, middle, back})
        piece->Translate(Vec3::UP * speed);
    // With the middle piece starting at 0, the back one at 10 and a speed of 0.5, frame 20 only
    // reaches 10, and frame 21 resets.
    if (middle->Position().y <= _backPos)
        return;
    Extensions::SetPositionY(front, _frontPos);
    Extensions::SetPositionY(middle, _middlePos);
    Extensions::SetPositionY(back, _backPos);
}
