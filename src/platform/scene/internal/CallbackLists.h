#pragma once

#include "platform/scene/Component.h"

#include <array>

/// Starts components, and then gives them the callbacks of each frame and physics step.
class CallbackLists {
public:
    /// By priority, then in order of creation.
    static void Sort(std::vector<Ref<Component>>& components);

    void QueueStart(Component& component);
    /// Returns whether any were waiting.
    bool RunStarts();

    /// For the callbacks up to `Callback::Panels`.
    void Run(Callback callback);

private:
    struct List {
        std::vector<Ref<Component>> components;
        bool sorted = true;
    };

    void Start(Component& component);

    std::vector<Ref<Component>> _toStart, _starting;
    std::array<List, static_cast<int>(Callback::Panels) + 1> _lists;
};
