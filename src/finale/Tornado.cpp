/*
 * Counts the rotors collected, strengthens the whirlwind's effect with the count and fires
 * `onActivated` when enough are in.
 */
#include "finale/Tornado.h"

#include "core/RM.h"
#include "platform/math/Easing.h"
#include "platform/physics/forces/ForceManager.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Tornado, FIELDS(numRotorsRequired, effect, onActivated), OPERATIONS(OnCollectRotor));

namespace {

constexpr float MOST_EFFECT = 0.85f;

} // namespace

void Tornado::OnCreate() {
    RM::forceManager = Get<ForceManager>();
}

void Tornado::OnStart() {
    RM::tornado = this;
}

void Tornado::OnCollectRotor() {
    ++_numRotors;
    if (effect) {
        const float progress = static_cast<float>(_numRotors) / static_cast<float>(numRotorsRequired);
        effect->SetEnabled(true);
        effect->GetMaterial()->SetFloat("_Amount",
                                        std::min(Easing::Evaluate(EaseType::EaseOutExpo, progress), MOST_EFFECT));
    }
    // The flag is swapped only once the count is reached, so the event fires once: with 4
    // required, on the fourth rotor, and not again on the fifth.
    if (_numRotors >= numRotorsRequired && !std::exchange(_activated, true))
        onActivated.Invoke();
}
