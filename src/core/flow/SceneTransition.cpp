/*
 * Plays a timed transition by moving t from 0 to 1 for In and from 1 to 0 for Out. Begin resets
 * that state, and OnUpdate turns t into strip heights or a screen fade until it passes the end,
 * then calls the stored callback. OnStart must have built the holder and strips first. Out keeps
 * the type given to the last In.
 */
#include "core/flow/SceneTransition.h"

#include "core/RM.h"
#include "core/util/Utils.h"
#include "interface/effects/NuvScreenFade.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(SceneTransition,
                   FIELDS(glazeTime, fadeTime, startY, endY, maxOffset, stripTemplate, curve, curveOut),
                   OPERATIONS(Out, ResetStrips), OVERLOAD(In, SceneTransition::TransitionType));

namespace {

constexpr Vector3 HOLDER_POSITION{0, -3.485885f, -27.81f};
constexpr float MAX_TILT = 22;
constexpr float FINAL_SPREAD = 3; ///< The offsets grow to this many times their size by the end.

} // namespace

void SceneTransition::OnStart() {
    RM::sceneTransition = this;
    if (!stripTemplate)
        stripTemplate = Utils::CreateObjectFromResources("transitionStrip", "strip", Owner());
    holder = World::Create("stipHolder", Owner());
    holder->SetLocalPosition(HOLDER_POSITION);
    for (Ref<SceneObject>& strip : strips)
        strip = World::Instantiate(stripTemplate, holder);
    stripTemplate->SetActive(false);

    // Widens the run so that offset strips still clear both ends: with the defaults it becomes 8
    // to -16, and a strip lagging by 2, tripled to 6 at the end, stops at -10.
    startY += FINAL_SPREAD * maxOffset;
    endY -= FINAL_SPREAD * maxOffset;
    PlaceStrips(startY);
}

void SceneTransition::In(TransitionType transitionType, std::function<void()> onInFinish) {
    type = transitionType;
    onFinish = std::move(onInFinish);
    Begin(true);
    if (type == TransitionType::fade)
        time = fadeTime;
    else if (type == TransitionType::glaze)
        Audio::Play("Glaze");
}

void SceneTransition::Out() {
    Begin(false);
}

void SceneTransition::Begin(bool in) {
    goingIn = in;
    t = in ? 0 : 1;
    transitioning = true;
    if (type == TransitionType::glaze)
        time = glazeTime;
    for (float& offset : offsets)
        offset = Random::Range(-maxOffset, maxOffset);
    holder->SetLocalEulerAngles({0, 0, Random::Range(-MAX_TILT, MAX_TILT)});
}

void SceneTransition::ResetStrips() {
    holder->SetLocalRotation(Quaternion{});
    offsets = {};
}

void SceneTransition::OnUpdate() {
    if (!transitioning)
        return;
    // Tested before t moves, so the step that passes the end is still drawn. The flag and callback
    // are cleared before the call, which lets the callback start another transition.
    if (t < 0 || t > 1) {
        transitioning = false;
        if (const std::function<void()> finish = std::exchange(onFinish, {}))
            finish();
        return;
    }

    t += (goingIn ? Time::Delta() : -Time::Delta()) / time;
    if (type == TransitionType::fade)
        RM::screenFade->UpdateFade(t);
    else if (type == TransitionType::glaze)
        PlaceStrips(Lerp(startY, endY, (goingIn ? curve : curveOut).Evaluate(t)));
}

void SceneTransition::PlaceStrips(float height) {
    // Centres the row on the holder: ten strips of width 2 run from x = -9 to 9.
    float x = -stripWidth * (numStrips - 1) / 2;
    for (std::size_t i = 0; i < strips.size(); ++i, x += stripWidth)
        strips[i]->SetLocalPosition({x, height + offsets[i] * LerpUnclamped(1, FINAL_SPREAD, t), 0});
}
