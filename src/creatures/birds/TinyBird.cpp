/*
 * The flock moves each bird through `SetPosition`, which also judges from the path's tilt whether
 * it glides. The bird's own `OnUpdate` then shows either the glide frame or the next flapping
 * frame.
 */
#include "creatures/birds/TinyBird.h"

#include "platform/geometry/Spline.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TinyBird, FIELDS(wingFrames, animationFrameTime, currentFrame), OPERATIONS(SetAnimationFrame));

namespace {

constexpr int GLIDE_FRAME = 1;
constexpr float GLIDE_TILT = 0.25f; ///< Pitch and roll, squared, as a share of all three angles.

} // namespace

void TinyBird::SetPosition(Spline& spline, float t) {
    // Wraps past the end: 0.95 + 0.1 becomes 0.05. One subtraction is enough for sums up to 2.
    const float parameter = tOffset + t > 1 ? tOffset + t - 1 : tOffset + t;
    Owner().SetPose(spline.PositionAt(parameter) + Owner().TransformDirection(positionOffset),
                    spline.OrientationAt(parameter));
    const Vector3 angles = Normalized(Owner().EulerAngles());
    // Pitch 10 with yaw 30 gives 100 / 1000 = 0.1, a glide; pitch 10 with yaw 10 gives 0.5, so it
    // flaps.
    _glide = LengthSquared(WithY(angles, 0)) < GLIDE_TILT;
}

void TinyBird::OnUpdate() {
    if (_glide) {
        SetAnimationFrame(GLIDE_FRAME);
        return;
    }
    _frameTimer += Time::Delta();
    if (_frameTimer < animationFrameTime)
        return;
    _frameTimer = 0;
    currentFrame = currentFrame + 1 < std::ssize(wingFrames) ? currentFrame + 1 : 0;
    SetAnimationFrame(currentFrame);
}

void TinyBird::SetAnimationFrame(int frame) {
    // An index outside the list hides all the frames.
    for (int index = 0; const Ref<SceneObject> wings : wingFrames)
        wings->SetActive(index++ == frame);
}
