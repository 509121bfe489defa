/*
 * Moves a balloon to named markers by a glide or a jump and lets it bob where it rests.
 * `GotoPosition` picks the marker, `GlideTo` carries the goal there, and `OnUpdate` advances the
 * spring and places the balloon. `_moving` decides who writes the spring's target: the glide while
 * it is true, the bob otherwise.
 */
#include "finale/drone/BigCityBalloonController.h"

#include "core/util/Utils.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(BigCityBalloonPosition, FIELDS(transform, timeToPosition, ID));
REGISTER_COMPONENT(BigCityBalloonController,
                   FIELDS(balloon, positions, _goalPosition, bobDist, bobOmega, _bobAmount, balloonMovementSpring,
                          _moving),
                   OPERATIONS(GotoPosition));

void BigCityBalloonPosition::Setup() const {
    if (transform)
        transform->SetActive(false);
}

void BigCityBalloonController::OnStart() {
    if (!balloon) {
        Log::Error("{}: no balloon to move", Owner().Path());
        return;
    }
    _goalPosition = balloon->Position();
    balloonMovementSpring.CurrentPos = balloonMovementSpring.TargetValue = _goalPosition;
    for (const BigCityBalloonPosition& position : positions)
        position.Setup();
}

// An unknown name changes nothing, and a glide already running goes on.
void BigCityBalloonController::GotoPosition(std::string id) {
    for (int index = 0; index < static_cast<int>(positions.size()); ++index) {
        const BigCityBalloonPosition& position = positions[index];
        if (position.ID != id || !position.transform)
            continue;
        _glide.Stop();
        if (position.timeToPosition > 0) {
            _glide = StartRoutine(GlideTo(index));
            continue;
        }
        const Vector3 place = position.transform->Position();
        if (balloon)
            balloon->SetPosition(place);
        // The spring's current place is set too; with the target alone the balloon would be pulled
        // back and drift over. `_moving` is cleared because a stopped glide never reaches its own
        // last line.
        _goalPosition = balloonMovementSpring.CurrentPos = balloonMovementSpring.TargetValue = place;
        _moving = false;
    }
}

Routine BigCityBalloonController::GlideTo(int index) {
    _moving = true;
    const Vector3 start = balloon ? balloon->Position() : _goalPosition;
    const float duration = positions[index].timeToPosition;
    // `GotoPosition` starts a glide only for a time above 0, so the division holds. With 4
    // seconds, the goal is a quarter of the way after one.
    for (float timer = 0; timer <= duration; timer += Time::Delta()) {
        _goalPosition = Lerp(start, positions[index].transform->Position(), timer / duration);
        balloonMovementSpring.TargetValue = _goalPosition;
        co_await NextFrame();
    }
    // The last frame may fall short of the end, so the goal is set exactly.
    _goalPosition = balloonMovementSpring.TargetValue = positions[index].transform->Position();
    _moving = false;
}

void BigCityBalloonController::OnUpdate() {
    if (!balloon)
        return;
    if (_moving) {
        _bobAmount = 0;
    } else {
        _bobAmount += Time::Delta();
        balloonMovementSpring.TargetValue = Utils::GetShakeOffsetPosition(_goalPosition, bobDist, bobOmega, _bobAmount);
    }
    balloonMovementSpring.Update();
    balloon->SetPosition(balloonMovementSpring.CurrentPos);
}
