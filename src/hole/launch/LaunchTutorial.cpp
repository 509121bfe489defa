/*
 * Eases a sign towards the hole and between two scales, and brings it up when the unlockers are
 * gone. _isWaiting is never cleared, so Show starts at most once.
 */
#include "hole/launch/LaunchTutorial.h"

#include "core/RM.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(LaunchTutorial, FIELDS(tutPlane, minScale, scaleSpeed, moveSpeed, unlockers, height),
                   OPERATIONS(OnLaunch));

namespace {

constexpr float SWALLOWED_Y_POS = -3;

} // namespace

void LaunchTutorial::OnStart() {
    _startScale = tutPlane->LocalScale();
}

void LaunchTutorial::OnUpdate() {
    const Vector3 scale = _isShowing ? _startScale : minScale;
    // Closes a share of the remaining gap per frame: at 3.5 per second and a frame of 0.02
    // seconds, 7 percent.
    tutPlane->SetLocalScale(Lerp(tutPlane->LocalScale(), scale, scaleSpeed * Time::Delta()));
    tutPlane->SetPosition(Lerp(tutPlane->Position(), RM::holePos + Vec3::UP * height, moveSpeed * Time::Delta()));

    if (!_isWaiting && !_hasSuccessfullyLaunched && UnlockersReady()) {
        Log::Info("Show hole tutorial");
        StartRoutine(Show());
    }
}

bool LaunchTutorial::UnlockersReady() const {
    // A null entry counts as swallowed, and an empty list is ready at once.
    return std::ranges::all_of(
        unlockers, [](Ref<SceneObject> unlocker) { return !unlocker || unlocker->Position().y <= SWALLOWED_Y_POS; });
}

Routine LaunchTutorial::Show() {
    _isWaiting = true;
    Audio::Play("Fox");
    co_await Seconds(0.4f);
    // A launch during the 0.4 second wait keeps the sign hidden.
    _isShowing = !_hasSuccessfullyLaunched;
    Audio::Play("Pop");
}

void LaunchTutorial::OnLaunch() {
    if (std::exchange(_hasSuccessfullyLaunched, true))
        return;
    _isShowing = false;
    Audio::Play("Fox Hole", 1, 0.85f);
}
