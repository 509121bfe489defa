/*
 * Drives a list of material properties together, either at once or over time. Both timed overloads
 * run `Transition`, which notes where each property stands and then blends towards the target
 * frame by frame, through the entry overloads that take a transition amount. `Initialize` must
 * come first, because it fetches the materials that are read and written from then on.
 */
#include "interface/levelselect/NuvMaterialTransition.h"

#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

using NuvMaterialTransitionMaterial = NuvMaterialTransition::NuvMaterialTransitionMaterial;

REGISTER_RECORD(NuvMaterialTransitionMaterial, FIELDS(_renderer, _matIndex, _type, key, _floatRange));
REGISTER_RECORD(NuvMaterialTransition, FIELDS(_mats, useUnscaledTime));

void NuvMaterialTransitionMaterial::Init() {
    _mat = _renderer->GetMaterial(_matIndex);
    // Reads only the property that fits `_type`, so the other start value keeps its default.
    OnTransitionStart();
    _floatStart = _floatTransition;
    _colorStart = _colorTransition;
}

void NuvMaterialTransitionMaterial::OnTransitionStart() {
    if (_type == Type::Float)
        _floatTransition = GetFloat();
    else
        _colorTransition = GetColor();
}

void NuvMaterialTransitionMaterial::SetFloat(float t) {
    // A range of 2 to 6 turns 0.25 into 3.
    _mat->SetFloat(key, Lerp(_floatRange.x, _floatRange.y, t));
}

void NuvMaterialTransitionMaterial::SetFloat(float t, float transitionAmount) {
    SetFloat(Lerp(_floatTransition, t, transitionAmount));
}

void NuvMaterialTransitionMaterial::SetColor(Color c) {
    _mat->SetColor(key, c);
}

void NuvMaterialTransitionMaterial::SetColor(Color c, float transitionAmount) {
    SetColor(Lerp(_colorTransition, c, transitionAmount));
}

float NuvMaterialTransitionMaterial::GetFloat() const {
    return _mat->GetFloat(key);
}

Color NuvMaterialTransitionMaterial::GetColor() const {
    return _mat->GetColor(key);
}

void NuvMaterialTransition::Initialize() {
    for (NuvMaterialTransitionMaterial& entry : _mats)
        entry.Init();
}

void NuvMaterialTransition::OnTransitionStart() {
    for (NuvMaterialTransitionMaterial& entry : _mats)
        entry.OnTransitionStart();
}

void NuvMaterialTransition::SetFloat(float t) {
    for (NuvMaterialTransitionMaterial& entry : _mats)
        entry.SetFloat(t);
}

void NuvMaterialTransition::SetColor(Color c) {
    for (NuvMaterialTransitionMaterial& entry : _mats)
        entry.SetColor(c);
}

template <class Apply>
Routine NuvMaterialTransition::Transition(float time, EaseType easeType, Apply apply) {
    OnTransitionStart();
    // A time of 0 skips the loop, so nothing is divided by it and the final pass sets the end
    // value at once.
    for (float clock = 0; clock < time; clock += useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) {
        for (NuvMaterialTransitionMaterial& entry : _mats)
            apply(entry, Easing::Evaluate(easeType, clock / time));
        co_await NextFrame();
    }
    // The loop stops short of the end: at 0.3 seconds a frame, a 2 second run last applies 1.8, or
    // 0.9 of the way. This pass lands on the target.
    for (NuvMaterialTransitionMaterial& entry : _mats)
        apply(entry, 1.0f);
}

Routine NuvMaterialTransition::SetFloat(float t, float time, EaseType easeType) {
    return Transition(time, easeType, [t](auto& entry, float amount) { entry.SetFloat(t, amount); });
}

Routine NuvMaterialTransition::SetColor(Color c, float time, EaseType easeType) {
    return Transition(time, easeType, [c](auto& entry, float amount) { entry.SetColor(c, amount); });
}
