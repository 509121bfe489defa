/*
 * Films a queue of props on a turntable. Each `PropPromo` adds itself to the manager when it
 * starts, and Space then runs through the queue from the first. `Turn` advances the angle every
 * frame, counts whole turns and asks `ShowProp` for the next prop, which swaps the visible object,
 * background and title. Playing ends when the index passes the last prop.
 */
#include "presentation/capture/PropPromoManager.h"

#include "core/motion/VrinEasing.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"

REGISTER_RECORD(PropPromoColorSet, FIELDS(name, color));
REGISTER_COMPONENT(PropPromoManager, FIELDS(cam, holder, stm, rotationSpeed, numberOfRotations, easeType, splitEase,
                                            easeTypePart2, pallet));
REGISTER_COMPONENT(PropPromo, FIELDS(title, colorValue));

void PropPromo::OnStart() {
    // The scene must hold a manager. Props are filmed in the order in which they start.
    World::Find<PropPromoManager>()->AddProp(*this);
}

void PropPromoManager::AddProp(PropPromo& prop) {
    _props.push_back(prop);
}

Color PropPromoManager::GetColor(ColorEnum color) const {
    // Matching is by the enumerator's exact spelling, such as "YELLOW". If a name is listed twice,
    // the first entry counts.
    const auto found = std::ranges::find(pallet, EnumName(color), &PropPromoColorSet::name);
    return found == pallet.end() ? Color::BLACK : found->color;
}

void PropPromoManager::OnStart() {
    constexpr int SIDE = 1080;
    Screen::SetResolution(SIDE, SIDE, false);
}

void PropPromoManager::OnUpdate() {
    if (Input::Key(KeyCode::Space).WasPressed()) {
        _isPlaying = !_isPlaying;
        // Both starting and stopping go back to the first prop, so a new take never resumes
        // halfway.
        ShowProp(0);
    }
    // After the last prop the index equals the size, so the table rests with that prop still in
    // view.
    if (_isPlaying && _currentPropIndex < _props.size())
        Turn();
}

void PropPromoManager::Turn() {
    _rotationTimer += Time::Delta();
    // With `rotationSpeed` 2, half a second gives 0.25 of a turn. Zero or less counts as a
    // finished turn, which avoids the division.
    const float turned = rotationSpeed > 0 ? Clamp01(_rotationTimer / rotationSpeed) : 1;
    // Both curves are read at the fraction of the whole turn; the second isn't restarted from
    // halfway.
    const EaseType ease = splitEase && turned >= 0.5f ? easeTypePart2 : easeType;
    holder->SetEulerAngles({0, VrinEasing::Ease(0, 360, turned, ease), 0});
    if (turned < 1)
        return;
    _rotationTimer = 0;
    // With 2 rotations, the first full turn makes the count 1 and the table goes round again; the
    // second makes it 2 and brings the next prop.
    if (++_currentRots >= numberOfRotations)
        ShowProp(_currentPropIndex + 1);
}

void PropPromoManager::ShowProp(std::size_t index) {
    _currentPropIndex = index;
    _currentRots = 0;
    _rotationTimer = 0;
    if (index >= _props.size())
        return;

    const PropPromo& shown = *_props[index];
    shown.Owner().SetActive(true);
    // Objects are told apart by name, so one that shares the shown prop's name is left as it is.
    for (Ref<PropPromo> other : World::FindAll<PropPromo>())
        if (other->Owner().Name() != shown.Owner().Name())
            other->Owner().SetActive(false);
    cam->backgroundColor = GetColor(shown.colorValue);
    stm->SetText(shown.title);
}
