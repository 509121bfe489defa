/*
 * Times how long the hole stays near a spot without a break, then plays the clip once, with a
 * sound and events around it. _wasPlayed blocks further plays until SetNewAnimation clears it.
 */
#include "props/reactive/HoleAnimTrigger.h"

#include "core/RM.h"
#include "hole/HoleScale.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HoleAnimTrigger,
                   FIELDS(anim, animName, timeUnderTrigger, minHoleDistance, triggerPosition, spot, sfxName,
                          onStartAnim, onEndAnim),
                   OPERATIONS(TryPlayAnim, SetNewAnimation, PlaySound), NAMING(Cue, PlaySound));

void HoleAnimTrigger::OnUpdate() {
    if (_wasPlayed || !RM::holeScale || RM::holeScale->hidden)
        return;
    // Height counts too: a spot at ground level is 0.375 from a hole right under it, beyond the
    // default 0.3.
    if (Distance(spot ? spot->Position() : triggerPosition, RM::holePos) >= minHoleDistance) {
        _triggerTimer = 0;
        return;
    }
    _triggerTimer += Time::Delta();
    if (_triggerTimer >= timeUnderTrigger)
        TryPlayAnim();
}

void HoleAnimTrigger::TryPlayAnim() {
    if (!_wasPlayed)
        StartRoutine(PlayAnim());
}

Routine HoleAnimTrigger::PlayAnim() {
    _wasPlayed = true;
    Log::Info("Playing Anim");
    Audio::Play(sfxName);
    onStartAnim.Invoke();
    // Kept apart, since SetNewAnimation may change animName during the wait.
    const std::string clip = animName;
    anim->Play(clip);
    while (anim->IsPlaying(clip))
        co_await NextFrame();
    onEndAnim.Invoke();
}

void HoleAnimTrigger::SetNewAnimation(std::string newAnimName) {
    animName = std::move(newAnimName);
    // The timer isn't reset, so a hole still resting there can start the new clip at the next
    // update.
    _wasPlayed = false;
}

void HoleAnimTrigger::PlaySound(const std::string& sound) {
    Audio::Play(sound);
}
