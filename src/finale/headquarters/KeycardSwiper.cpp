/*
 * Drives a card reader's lights, each of which has two colours and a value that moves it between
 * them. While updateLightFlicker is set, OnUpdate rewrites the colours and the value each frame.
 * Both card routines therefore clear the flag before they set colours of their own, and the
 * failure routine sets it again as its last step.
 */
#include "finale/headquarters/KeycardSwiper.h"

#include "core/util/Utils.h"
#include "platform/audio/Audio.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "presentation/light/IndicatorLight.h"

#include <functional>

REGISTER_COMPONENT(KeycardSwiper, FIELDS(keycardbaseColor, keycardColor, swiperRenderer, lights, updateLightFlicker),
                   OPERATIONS(OnKeycardSuccess, OnKeycardFailure));

namespace {
constexpr int SLOT_MATERIAL = 3;
constexpr int SUCCESS_BEEPS = 4, FAILURE_BEEPS = 7;
constexpr float BEEP_GAP = 0.1f, SUCCESS_BEEP_VOLUME = 0.75f;
constexpr float FLICKER_OMEGA = 18, FLICKER_MAX = 0.75f;
} // namespace

void KeycardSwiper::OnStart() {
    _keycardColorClear = keycardColor;
    _keycardColorClear.a = 0;
    // Index 3 needs at least four materials; with fewer, _swiperMat stays null and SetColor does
    // nothing.
    if (swiperRenderer && static_cast<int>(swiperRenderer->GetMaterials().size()) > SLOT_MATERIAL)
        _swiperMat = swiperRenderer->GetMaterial(SLOT_MATERIAL);
    else
        Log::Error("{}: the reader has no material for its card slot", Owner().Path());
    SetColor(keycardbaseColor);
    SetLightsColor(true, keycardColor);
    SetLights(0, true);
}

void KeycardSwiper::OnUpdate() {
    if (!updateLightFlicker)
        return;
    SetLightsColor(true, _keycardColorClear);
    SetLightsColor(false, keycardColor);
    // Taken from the path, so this reader has the same seed, 0 to 999, in each frame.
    const float seed = static_cast<float>(std::hash<std::string>{}(Owner().Path()) % 1000);
    // A sine value of 1 gives 0.75, the upper end of the flicker. It is forced so that the current
    // colour is set along with the target.
    SetLights(Lerp(0.0f, FLICKER_MAX, Utils::GetSineValue(FLICKER_OMEGA, true, 1, seed)), true);
}

void KeycardSwiper::SetColor(Color c) {
    if (_swiperMat)
        _swiperMat->SetColor("_Color", c);
}

void KeycardSwiper::SetLightsColor(bool mainColor, Color c) {
    for (const Ref<IndicatorLight> light : lights)
        if (light)
            (mainColor ? light->colorA : light->colorB) = c;
}

void KeycardSwiper::SetLights(float val, bool force) {
    for (const Ref<IndicatorLight> light : lights) {
        if (!light)
            continue;
        light->SetTargetColor(val);
        if (force)
            light->SetCurrentColor(val);
    }
}

Routine KeycardSwiper::SuccessRoutine() {
    updateLightFlicker = false;
    SetLightsColor(true, keycardColor);
    SetLightsColor(false, Color::GREEN);
    for (int i = 0; i < SUCCESS_BEEPS; ++i) {
        Audio::Play("Beep", SUCCESS_BEEP_VOLUME);
        // The forced 0 resets the current colour, then only the target goes to 1. Without the
        // reset, later beeps would start from wherever the previous one had brought the lights.
        SetLights(0, true);
        SetLights(1, false);
        co_await Seconds(BEEP_GAP);
    }
    Audio::Play("Tech Success");
}

Routine KeycardSwiper::FailureRoutine() {
    updateLightFlicker = false;
    // The first colour is white with an alpha of 0, so the flash differs from its start in alpha
    // alone.
    SetLightsColor(true, Color(1, 1, 1, 0));
    SetLightsColor(false, Color::WHITE);
    // Seven beeps with a gap of 0.1 s after each hold the flicker off for about 0.7 s.
    for (int i = 0; i < FAILURE_BEEPS; ++i) {
        Audio::Play("Beep");
        SetLights(0, true);
        SetLights(1, false);
        co_await Seconds(BEEP_GAP);
    }
    SetLightsColor(true, keycardColor);
    SetLights(0, false);
    // Set last, because from here on OnUpdate overwrites the colours and the value again.
    updateLightFlicker = true;
}
