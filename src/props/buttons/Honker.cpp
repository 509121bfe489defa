/*
 * Plays a sound and a squash at a pointer press or a direct call. The resting scale is noted at
 * creation, and each honk eases back to it.
 */
#include "props/buttons/Honker.h"

#include "core/Layer.h"
#include "core/motion/VrinEasing.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"

// Before a `FallState` beside it notes which layer it belongs on.
REGISTER_COMPONENT(Honker, PRIORITY(-6), FIELDS(soundName, squashRatio), OPERATIONS(Honk));

namespace {
constexpr float SPRING_BACK_SECONDS = 0.35f;
}

void Honker::OnCreate() {
    _startScale = Owner().LocalScale();
    // Other layers are left as they are.
    if (Owner().Layer() == Layer::Default || Owner().Layer() == Layer::HUD)
        Owner().SetLayer(Layer::Button);
}

void Honker::OnPointer(PointerEvent event, Vector2) {
    if (event == PointerEvent::Down)
        Honk();
}

void Honker::Honk() {
    // Ends a squash still under way, so that two do not fight over the scale. Starting from
    // `_startScale` keeps quick honks from shrinking it further.
    _scaleCoroutine.Stop();
    _scaleCoroutine = VrinEasing::EaseLocalScale(Owner(), _startScale * squashRatio, _startScale, SPRING_BACK_SECONDS,
                                                 EaseType::EaseOutBack);
    Audio::Play(soundName);
}
