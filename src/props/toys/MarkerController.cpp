/*
 * Keeps the trail at the tip while the marker is held, and eases the line's width in each update.
 * A grab sets both flags, so the old line shrinks and is cleared before the width grows again.
 */
#include "props/toys/MarkerController.h"

#include "platform/render/renderers/TrailRenderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(MarkerController, FIELDS(trailHolder, trail, markerTrailPosition, drawingTrailSize, trailResetSpeed),
                   OPERATIONS(OnGrab, OnRelease));

void MarkerController::OnUpdate() {
    constexpr float UNSEEN_WIDTH = 0.01f;
    if (_drawing) {
        trailHolder->SetPosition(markerTrailPosition->Position());
        trail->time = INFINITE;
    }
    const float width = _mustResetSize ? 0 : drawingTrailSize;
    // Easing towards 0 only comes near it, so a small width already counts as gone.
    if (_mustResetSize && _currentTrailSize <= UNSEEN_WIDTH) {
        _mustResetSize = false;
        trail->Clear();
    }
    _currentTrailSize = Lerp(_currentTrailSize, width, trailResetSpeed * Time::Delta());
    trail->startWidth = trail->endWidth = _currentTrailSize;
}
