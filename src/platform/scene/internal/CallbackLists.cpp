/*
 * A component that becomes running waits in a queue until RunStarts sorts the batch, enters each
 * one in the list of every callback its type overrides, and calls its OnStart. Run then walks the
 * one list that belongs to a callback. A component that is disabled later keeps its place in the
 * lists and is merely skipped.
 */
#include "platform/scene/internal/CallbackLists.h"

namespace {

struct Method {
    void (Component::*call)();
    std::string_view name;
};

/// In the order of `Callback`.
constexpr Method METHODS[] = {
    {&Component::OnPhysicsStep, "OnPhysicsStep"}, {&Component::OnUpdate, "OnUpdate"},
    {&Component::OnAnimate, "OnAnimate"},         {&Component::OnLateUpdate, "OnLateUpdate"},
    {&Component::OnPanels, "OnPanels"},
};

} // namespace

void CallbackLists::Sort(std::vector<Ref<Component>>& components) {
    // Empty refs must go first, because the ordering reads through each one.
    std::erase(components, nullptr);
    const auto order = [](Ref<Component> component) {
        return std::pair(component->ComponentType().priority, component.Id().generation);
    };
    if (!std::ranges::is_sorted(components, {}, order))
        std::ranges::sort(components, {}, order);
}

// The flag stays set once the component has started, so enabling it again neither repeats OnStart
// nor lists it twice.
void CallbackLists::QueueStart(Component& component) {
    if (!std::exchange(component._startQueued, true))
        _toStart.emplace_back(component);
}

bool CallbackLists::RunStarts() {
    if (_toStart.empty())
        return false;
    // Whatever an OnStart enables goes into the emptied _toStart and waits for the next call, so
    // the vector being walked does not grow.
    _starting.swap(_toStart);
    Sort(_starting);
    for (const Ref<Component> component : _starting)
        if (component)
            Start(*component);
    _starting.clear();
    return true;
}

void CallbackLists::Start(Component& component) {
    if (!component.IsRunning()) {
        component._startQueued = false; // It is queued again when it is next enabled.
        return;
    }
    for (std::size_t callback = 0; callback < _lists.size(); ++callback) {
        if (component.ComponentType().Overrides(static_cast<Callback>(callback))) {
            _lists[callback].components.emplace_back(component);
            _lists[callback].sorted = false;
        }
    }
    Guarded(component, "OnStart", [&] { component.OnStart(); });
}

void CallbackLists::Run(Callback callback) {
    const Method& method = METHODS[static_cast<int>(callback)];
    List& list = _lists[static_cast<int>(callback)];
    if (!std::exchange(list.sorted, true))
        Sort(list.components);

    for (const Ref<Component> entry : list.components) {
        Component* component = entry.Get();
        // The next Run sorts again and so drops the dead entry; erasing it here would upset the
        // walk.
        if (!component)
            list.sorted = false;
        else if (component->IsRunning())
            Guarded(*component, method.name, [&] { (component->*method.call)(); });
    }
}
