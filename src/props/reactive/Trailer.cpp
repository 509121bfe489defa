/*
 * Lifts the hatch and the character together from one spring value, and sets that spring's target
 * by the hole's distance.
 */
#include "props/reactive/Trailer.h"

#include "core/RM.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Trailer,
                   FIELDS(hatch, hatchOpenRot, rotSpring, character, characterBottomPos, characterTopPos, distFromHole),
                   OPERATIONS(SetOpen, OnCatchFire));

void Trailer::OnUpdate() {
    rotSpring.Update();
    const float openness = rotSpring.CurrentValue;
    hatch->SetLocalEulerAngles({Lerp(0, hatchOpenRot, openness), 0, 0});
    character->SetPosition(Lerp(characterBottomPos->Position(), characterTopPos->Position(), openness));
    // Runs every frame, so a call of SetOpen from elsewhere lasts only until the next update.
    SetOpen(Distance(RM::holePos, Owner().Position()) > distFromHole && !_forceStayClosed);
}

void Trailer::SetOpen(bool isOpen) {
    rotSpring.TargetValue = isOpen ? 1 : 0;
    // Only a change squeaks, not every frame's call.
    if (std::exchange(_lastOpen, isOpen) != isOpen)
        Audio::Play("Squeek");
}
