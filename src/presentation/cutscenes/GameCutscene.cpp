/*
 * Plays a list of shots as a routine that borrows the camera bounds, the letterbox and the hole's
 * movement, and hands them back at the end or when stopped. `TakeOver` and `GiveBack` are the two
 * halves of that loan, and `ReturnCamera` plays the closing shot. Since events may start or stop
 * cutscenes at nearly any point, each run remembers the value of `_take` it began with and quits
 * once the number has moved on.
 */
#include "presentation/cutscenes/GameCutscene.h"

#include "core/RM.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "hole/HoleMovement.h"
#include "platform/base/PerRun.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraLevelBoundaries.h"
#include "presentation/camera/CameraManager.h"

REGISTER_RECORD(GameCutscene::CutsceneShot, FIELDS(btc, holdTime, onEnter));
REGISTER_COMPONENT(GameCutscene,
                   FIELDS(shots, freezeInput, hideGameUI, returnToStartingCamera, returnBTC, cleanReturnCameraHack,
                          disableCameraBoundsDuringCutscene),
                   OVERLOAD(OnPlay), OPERATIONS(OnStop));

namespace {

/// While a conversation runs, the bars are its own.
void SetLetterbox(bool on) {
    if (!RM::nuvDialogSystem || RM::nuvDialogSystem->GetIsDialogSystemRunning())
        return;
    if (const Ref<NuvDialogBox> box = RM::nuvDialogSystem->GetCurrentDialogBox())
        box->SetLetterbox(on);
}

/// Lives while a cutscene plays its return shot. That shot's events may start and stop cutscenes, and if each of those
/// played it again there would be no end.
class Returning {
public:
    // Tied to the object's lifetime, so the flag is cleared however the return shot's scope is
    // left.
    Returning() { PerRun<State>().underWay = true; }
    ~Returning() { PerRun<State>().underWay = false; }

    static bool IsUnderWay() { return PerRun<State>().underWay; }

private:
    struct State {
        bool underWay = false;
    };
};

} // namespace

void GameCutscene::CutsceneShot::Enter() const {
    // The camera goes first, so that the shot's events can still change what it did.
    if (btc)
        btc->Do();
    onEnter.Invoke();
}

void GameCutscene::OnPlay(std::function<void()> onComplete) {
    Log::Info("Attempting to play {}", Owner().Name());
    // Whatever was playing must give everything back before the new routine's `TakeOver` notes the
    // camera and borrows again.
    StopAllCutscenes();
    StartRoutine(PlayRoutine(std::move(onComplete)));
}

void GameCutscene::OnStop() {
    // Giving back comes before the return shot, because that shot's events may start another
    // cutscene, whose fresh hold on the hole and the bars would otherwise be undone.
    GiveBack();
    ReturnCamera();
}

void GameCutscene::OnDestroy() {
    // Only a cutscene that is playing takes the bars down, so destroying an idle one doesn't
    // disturb another's.
    if (std::exchange(_isPlaying, false))
        SetLetterbox(false);
}

Routine GameCutscene::PlayRoutine(std::function<void()> onComplete) {
    // A shot's events can stop the cutscene from within this routine, so it checks for itself that it is still wanted.
    const int take = ++_take;
    TakeOver();
    for (std::size_t i = 0; i < shots.size() && take == _take; ++i) {
        shots[i].Enter();
        // A hold of zero or less waits for no frame, so the next shot is entered at once.
        for (float remaining = shots[i].holdTime; remaining > 0 && take == _take;) {
            remaining -= Time::Delta();
            co_await NextFrame();
        }
    }
    // Whoever raised `_take` has already seen to the giving back, or has started a newer run.
    // Calling `OnStop` here would interfere with that.
    if (take != _take)
        co_return;
    OnStop();
    if (onComplete)
        onComplete();
}

void GameCutscene::TakeOver() {
    _isPlaying = true;
    // Noted before the first shot is entered, while the listed shot is still the one from before
    // the cutscene.
    _lastCamera = RM::cameraManager ? RM::cameraManager->GetListedShot() : nullptr;
    if (RM::cameraBounds) {
        if (disableCameraBoundsDuringCutscene)
            RM::cameraBounds->SetCollision(false);
        RM::cameraBounds->SetFreezeUpdate(true);
    }
    SetLetterbox(true);
    if (freezeInput && RM::holeMovement)
        RM::holeMovement->DisableMovement(true);
}

void GameCutscene::GiveBack() {
    // Makes a routine that is still waiting drop out at its next check.
    ++_take;
    _isPlaying = false;
    if (freezeInput && RM::holeMovement)
        RM::holeMovement->DisableMovement(false);
    if (RM::cameraBounds)
        RM::cameraBounds->SetFreezeUpdate(false);
    SetLetterbox(false);
}

void GameCutscene::ReturnCamera() {
    // When returning to the starting shot but none was listed, nothing is played; `returnBTC`
    // isn't used as a fallback.
    const Ref<ButtonToCam> shot = returnToStartingCamera ? _lastCamera : returnBTC;
    if (!shot || Returning::IsUnderWay())
        return;
    if (returnToStartingCamera && cleanReturnCameraHack) {
        shot->onPlay.Clear();
        shot->type = CamMoveType::cut;
    }
    // Must stay in scope during `Do`: a cutscene that is stopped by the shot's events then skips
    // its own return shot.
    const Returning returning;
    shot->Do();
}

float GameCutscene::GetTotalTime() const {
    float total = 0;
    for (const CutsceneShot& shot : shots)
        total += shot.holdTime;
    return total;
}

Ref<GameCutscene> GameCutscene::GetCurrentCutscene() {
    for (Ref<GameCutscene> cutscene : World::FindAll<GameCutscene>())
        if (cutscene->_isPlaying)
            return cutscene;
    return nullptr;
}

bool GameCutscene::IsAnyPlaying() {
    return bool(GetCurrentCutscene());
}

bool GameCutscene::GetHideGameUI() {
    const Ref<GameCutscene> current = GetCurrentCutscene();
    return !current || current->hideGameUI;
}

void GameCutscene::StopAllCutscenes() {
    // The first gets a full stop, return shot included.
    if (const Ref<GameCutscene> playing = GetCurrentCutscene()) {
        Log::Info("Force Stopping GameCutscene {}", playing->Owner().Name());
        playing->OnStop();
    }
    // One that the return shot has just started.
    while (const Ref<GameCutscene> playing = GetCurrentCutscene())
        playing->GiveBack();
}
