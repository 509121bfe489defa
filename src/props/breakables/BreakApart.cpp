/*
 * Replaces an object with two smaller copies when a tagged collider touches it, and with nothing
 * once it is too small. `OnCreate` starts a timer that holds off touches, so that fresh pieces do
 * not split at once against the same breaker.
 */
#include "props/breakables/BreakApart.h"

#include "core/Globals.h"
#include "core/Layer.h"
#include "hole/FallState.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(BreakApart, FIELDS(breakerTag, settleTimerMax), OPERATIONS(Break));

void BreakApart::OnCreate() {
    _settleTimer = settleTimerMax;
    // A piece made over the hole must not take the layer that it lends for its own.
    Owner().SetLayer(Layer::Default);
    if (const Ref<FallState> fallState = Get<FallState>())
        fallState->SetOriginalLayer(Layer::Default);
}

void BreakApart::OnUpdate() {
    if (_settleTimer > 0)
        _settleTimer -= Time::Delta();
    if (Globals::debugMode && Input::Key(KeyCode::B).WasPressed())
        Break();
}

void BreakApart::OnTriggerEnter(Collider& other) {
    if (_settleTimer > 0 || _broken || !other.Owner().HasTag(breakerTag))
        return;
    Log::Info("{} break", Owner().Name());
    Break();
}

void BreakApart::Break() {
    constexpr float PIECE_SCALE = 0.75f, SMALLEST_SCALE = 0.25f;
    constexpr int PIECES = 2;
    if (std::exchange(_broken, true))
        return;
    SceneObject& whole = Owner();
    // Shrinks before copying, so that the copies take the new size. From a scale of 1 the breaks
    // give 0.75, 0.56, 0.42, 0.32 and then 0.24, which is under the limit and leaves no pieces.
    whole.SetLocalScale(whole.LocalScale() * PIECE_SCALE);
    if (whole.LocalScale().x > SMALLEST_SCALE)
        for (int i = 0; i < PIECES; ++i)
            World::Instantiate(whole, whole.Parent()).SetActive(true);
    whole.Destroy();
}
