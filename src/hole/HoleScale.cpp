/*
 * Keeps a logical size that changes in steps and lets the root's width bounce after it.
 * ChangeScale starts a bounce: BeginChange picks where it begins and ends, and OnUpdate eases the
 * width between the two. GetScale therefore gives the final size while the hole is still moving.
 * While hidden is set, both new changes and the running bounce are held back. _startTiny marks a
 * hole that has yet to open, and ChangeScale treats that opening differently.
 */
#include "hole/HoleScale.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/services/NuvRumbleManager.h"
#include "hole/HoleTriggerTop.h"
#include "interface/hud/NuvGameUI.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HoleScale, FIELDS(startScale, slowScaleTime, holeMesh),
                   OPERATIONS(StartScaleUp, Reopen, Hide, Show, SnapToStart, Reset));

namespace {

constexpr const char* MESH_TWEEN = "holescale";

void SetMouthHidden(bool hidden) {
    if (RM::holeTriggerTop)
        RM::holeTriggerTop->hidden = hidden;
}

} // namespace

void HoleScale::OnStart() {
    Close();
}

void HoleScale::Close() {
    if (!RM::holeScale)
        RM::holeScale = this;
    // Has to be read before SetWidth(0) overwrites it.
    _originalScale = Owner().LocalScale().x;
    _targetScale = 0;
    _scaleTime = 0;
    SetWidth(0);
}

void HoleScale::Reset() {
    Log::Info("Resetting Hole Scale");
    Close();
    _startTiny = true;
    SetMouthHidden(true);
}

void HoleScale::OnUpdate() {
    if (hidden || _scaleTimer >= _scaleTime)
        return;
    // Stops exactly at the end of the bounce. The early return also ensures that _scaleTime is
    // above 0 when ElasticEaseOut divides by it.
    _scaleTimer = std::min(_scaleTimer + Time::Delta(), _scaleTime);
    SetWidth(ElasticEaseOut(_scaleTimer, _lastTargetScale, _targetScale - _lastTargetScale, _scaleTime));
}

void HoleScale::SetWidth(float width) {
    width = std::max(width, 0.0f); // A bounce down to a tiny size would turn the hole inside out.
    Owner().SetLocalScale({width, Owner().LocalScale().y, width});
}

float HoleScale::ElasticEaseOut(float time, float start, float change, float duration) {
    return start + change * Easing::Evaluate(EaseType::EaseOutElastic, time / duration);
}

void HoleScale::StartScaleUp() {
    Open(ScaleAction::open);
    if (RM::gameUI)
        RM::gameUI->SetRaccoonUI(true, true);
}

void HoleScale::Reopen() {
    Open(ScaleAction::reopen);
}

void HoleScale::Open(ScaleAction action) {
    // Must come before _startTiny is cleared, as ChangeScale still needs it for the first opening.
    ChangeScale(action, 1);
    Audio::Play("Hole Stretch");
    _startTiny = false;
    hidden = false;
    SetMouthHidden(false);
    RM::nuvRumbleManager->Rumble_OpenHole();
}

void HoleScale::SnapToStart() {
    _targetScale = _originalScale;
    ChangeScale(ScaleAction::up, 1);
    Log::Info("SNAP TO START");
}

void HoleScale::ChangeScale(ScaleAction action, float modifier) {
    // Dropping an unshrink without a matching shrink keeps _shrinkLevel from going negative.
    if (hidden || (action == ScaleAction::unshrink && _shrinkLevel == 0))
        return;

    const int direction = BeginChange(action, modifier);
    // While the hole is shrunk, growth steps don't change its size, and the minimum doesn't apply.
    if (_shrinkLevel == 0) {
        _targetScale += static_cast<float>(direction) * Globals::holeScaleFactor * modifier;
        if (_targetScale < 0)
            Log::Warning("Hole scale going less than 0");
        _targetScale = std::max(_targetScale, HOLE_MIN_SCALE);
    }

    _scaleTimer = 0;
    _scaleTime = _startTiny ? slowScaleTime : Globals::holeScaleTime;
    // Takes back the step that open has just added, so the first opening ends at startScale: with
    // 1 and a factor of 0.3, 1 + 0.3 - 0.3 = 1.
    if (_startTiny)
        _targetScale -= Globals::holeScaleFactor;
}

int HoleScale::BeginChange(ScaleAction action, float modifier) {
    const float shrunkScale = modifier * Globals::holeScaleFactor;
    switch (action) {
    case ScaleAction::up:
    case ScaleAction::down: _lastTargetScale = _targetScale; return action == ScaleAction::up ? 1 : -1;
    case ScaleAction::zero: _lastTargetScale = _targetScale = 0; return 0;
    // Shrinks can nest, and only the outermost saves the size. With a factor of 0.3 and modifier
    // 1, size 2 becomes 0.3, stays there after the first of two unshrinks and returns to 2 after
    // the second.
    case ScaleAction::shrink:
        if (_shrinkLevel++ == 0)
            _lastTargetScale = _lastScaleBeforeShrinking = _targetScale;
        _targetScale = shrunkScale;
        return 0;
    case ScaleAction::unshrink: _targetScale = --_shrinkLevel > 0 ? shrunkScale : _lastScaleBeforeShrinking; return 0;
    case ScaleAction::open:
    case ScaleAction::reopen:
        _lastTargetScale = 0;
        _targetScale = startScale;
        return action == ScaleAction::open ? 1 : 0;
    }
    Log::Warning("No scale command");
    return 0;
}

void HoleScale::Hide() {
    if (RM::holeTriggerTop)
        RM::holeTriggerTop->SetHidden(true);
    hidden = true;
    // A bounce cut short by hiding now starts and ends at the same size, so after Show it goes
    // straight to its target.
    _lastTargetScale = _targetScale;
    ResizeMesh(0);
}

void HoleScale::Show() {
    SetMouthHidden(false);
    hidden = false;
    ResizeMesh(1);
}

void HoleScale::ResizeMesh(float width) const {
    const auto apply = [mesh = holeMesh](float value) {
        value = std::max(value, 0.0f);
        mesh->SetLocalScale({value, mesh->LocalScale().y, value});
    };
    // Hide and Show may follow each other quickly; the old tween is stopped, and the new one goes
    // on from the width the mesh has reached.
    Tween::StopNamed(holeMesh, MESH_TWEEN);
    Tween::Value(holeMesh, holeMesh->LocalScale().x, width, Globals::holeScaleTime, apply)
        .Eased(EaseType::EaseOutElastic)
        .Named(MESH_TWEEN);
}
