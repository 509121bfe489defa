/*
 * Lays out the dots, chases the selected one with a springing cursor and draws the line up to it.
 * `Setup` makes the dots, and until then `SetIndex` does nothing. After that, `ManualUpdate` keeps
 * cursor and line in step with the bobbing.
 */
#include "interface/levelselect/NuvLevelSelectProgressDisplay.h"

#include "core/save/DataManager.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(NuvLevelSelectProgressDisplay,
                   FIELDS(cursor, levelDot, line, width, _sinSpeed, _sinAmount, _sinDist));

void NuvLevelSelectProgressDisplay::Setup() {
    if (std::exchange(_setup, true))
        return;
    while (_dots.size() < DataManager::GetDeliveryListLevelSelect().size())
        _dots.emplace_back(World::Instantiate(levelDot, levelDot->Parent()));
    levelDot->SetActive(false);
    LayoutDots();
    SetIndex(_currentIndex);
}

void NuvLevelSelectProgressDisplay::SetIndex(int index) {
    if (_dots.empty())
        return;
    _currentIndex = ClampInt(index, 0, static_cast<int>(_dots.size()) - 1);
    _cursorSpring.TargetValue = _dots[_currentIndex]->Position();
    UpdateLine();
}

void NuvLevelSelectProgressDisplay::ManualUpdate() {
    LayoutDots();
    _cursorSpring.Update();
    cursor->SetPosition(_cursorSpring.CurrentPos);
    // The dots have just moved, so the same index is set again to aim the spring and redraw the
    // line at their new places.
    SetIndex(_currentIndex);
}

void NuvLevelSelectProgressDisplay::LayoutDots() {
    const float last = static_cast<float>(_dots.size()) - 1;
    float i = 0;
    for (const Ref<SceneObject> dot : _dots) {
        // Five dots over a width of 3 run from -1.5 through 0 to 1.5. A lone dot sits in the
        // middle, without a division by zero.
        const float across = last > 0 ? (i / last - 0.5f) * width : 0;
        const float bob = std::sin(Time::UnscaledNow() * _sinSpeed + i * _sinDist) * _sinAmount;
        dot->SetPosition(Owner().Position() + Vector3{across, bob, 0});
        ++i;
    }
}

void NuvLevelSelectProgressDisplay::UpdateLine() {
    line->positions.clear();
    for (int i = 0; i <= _currentIndex; ++i)
        line->positions.push_back(_dots[i]->Position());
}
