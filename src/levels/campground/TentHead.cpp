/*
 * Eases a head, frame by frame, between its starting pose and its parent's origin at zero scale,
 * as `outside` says. `outside` turns true once `triggerObj` drops below `FALLEN_Y`. The crows run
 * apart from this, in routines: one hides them a frame after the start, the other brings them back
 * one by one at `crowPos`.
 */
#include "levels/campground/TentHead.h"

#include "core/debug/DebugControls.h"
#include "creatures/head/HeadLookAt.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TentHead, FIELDS(head, outside, lookAt, triggerObj, crows, crowPos, detailCrows),
                   OPERATIONS(ReleaseCrows));

namespace {

constexpr float FALLEN_Y = -1;
constexpr float HEAD_RATE = 6; ///< Per second.
constexpr float DELAY_BEFORE_CROWS = 3, DELAY_BETWEEN_CROWS = 1;

bool HasFallen(const SceneObject& object) {
    return object.Position().y < FALLEN_Y;
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject> object : objects)
        object->SetActive(active);
}

} // namespace

void TentHead::OnStart() {
    outPosition = head->LocalPosition();
    startScale = head->LocalScale();
    lookAt->SetEnabled(false);
    StartRoutine(SetUpCrows());
}

Routine TentHead::SetUpCrows() {
    // They are counted as win objects, and start, before they hide.
    co_await NextFrame();
    SetAllActive(crows, false);
    SetAllActive(detailCrows, true);
}

void TentHead::OnUpdate() {
    if (DebugControls::Key(KeyCode::V))
        outside = !outside;
    if (triggerObj && HasFallen(*triggerObj)) {
        outside = true;
        // Forgotten after one fall, or `outside` would be forced to true every frame and the debug
        // key could not send the head back in.
        triggerObj = nullptr;
    }
    // This must come before the line that disables `lookAt`: the reset then runs once, on the
    // frame that the head turns back.
    if (!outside && lookAt->IsEnabled())
        lookAt->Reset();
    lookAt->SetEnabled(outside);
    MoveHead();
}

void TentHead::MoveHead() {
    // At 60 frames a second this is 0.1, so each frame closes a tenth of the distance left and the
    // head slows as it arrives.
    const float share = HEAD_RATE * Time::Delta();
    head->SetLocalPosition(Lerp(head->LocalPosition(), outside ? outPosition : inPosition, share));
    head->SetLocalScale(Lerp(head->LocalScale(), outside ? startScale : Vec3::ZERO, share));
}

void TentHead::ReleaseCrows() {
    StartRoutine(ReleaseCrowsRoutine());
}

Routine TentHead::ReleaseCrowsRoutine() {
    co_await Seconds(DELAY_BEFORE_CROWS);
    // The shorter list sets the count. Three crows come at 3, 4 and 5 seconds and the scenery goes
    // at 6; a crow that is skipped still takes its second.
    for (std::size_t i = 0; i < std::min(crows.size(), crowPos.size()); ++i) {
        // A second cob calls them all again, but one that the hole has had would come back as a ghost.
        if (!HasFallen(*crows[i])) {
            crows[i]->SetActive(true);
            crows[i]->SetPose(crowPos[i]->Position(), crowPos[i]->Rotation());
        }
        co_await Seconds(DELAY_BETWEEN_CROWS);
    }
    SetAllActive(detailCrows, false);
}
