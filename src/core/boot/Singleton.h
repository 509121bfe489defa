#pragma once

#include "platform/scene/Component.h"

/// Keeps a type of component to one instance, in a slot that the type owns.
namespace Singleton {

/// Takes the slot if it is empty. Otherwise the candidate's object is destroyed, and the answer is false.
template <class T>
bool Make(T& candidate, Ref<T>& slot) {
    if (!slot) {
        slot = candidate;
        return true;
    }
    Log::Info("Rejecting singleton of type {}", candidate.ComponentType().name);
    candidate.Owner().Destroy();
    return false;
}

template <class T>
void Destroy(T& instance, Ref<T>& slot) {
    slot = nullptr;
    instance.Owner().Destroy();
}

} // namespace Singleton
