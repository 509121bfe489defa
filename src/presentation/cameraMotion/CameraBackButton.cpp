#include "presentation/cameraMotion/CameraBackButton.h"

#include "platform/input/Gestures.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CameraBackButton, FIELDS(dragSpeedModifier, dragSpeedMax, cooldown, recoilSpeed));

namespace {
constexpr Vector3 PULLED_BACK{0, -0.35f, -0.75f}; ///< Along the camera's own axes.
constexpr float WIDENING = 10;                    ///< Degrees.
} // namespace

void CameraBackButton::OnStart() {
    _origPos = Owner().LocalPosition();
    _backPos = _origPos + Owner().TransformDirection(PULLED_BACK);
    _origFOV = Get<Camera>()->fieldOfView;
}

void CameraBackButton::OnUpdate() {
    ReadDrag();
    _pull += _dragSpeed;
    _dragSpeed *= 1 - Time::Delta() * cooldown;

    Owner().SetLocalPosition(Lerp(_origPos, _backPos, _pull));
    Get<Camera>()->fieldOfView = Lerp(_origFOV, _origFOV + WIDENING, _pull);

    if (!_isDragging)
        _pull -= std::exp(_pull) * recoilSpeed * Time::Delta();
    _pull = Clamp01(_pull);
}

void CameraBackButton::ReadDrag() {
    const std::optional<Drag>& drag = Gestures::CurrentDrag();
    if (!drag)
        return;
    if (drag->phase == Drag::Phase::Started)
        OnDraggingStart(*drag);
    else if (drag->phase == Drag::Phase::Moved)
        OnDragging(*drag);
    else
        OnDraggingEnd(*drag);
}

void CameraBackButton::OnDragging(const Drag& drag) {
    _dragSpeed = Clamp(drag.delta.y * dragSpeedModifier * Time::Delta(), -dragSpeedMax, dragSpeedMax);
}
