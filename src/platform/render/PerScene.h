#pragma once

#include "platform/base/PerRun.h"
#include "platform/scene/Scenes.h"

/// Like `PerRun`, but it goes back to its defaults with each new scene.
template <class T>
T& PerScene() {
    struct Holder : Object {
        T value;

        Holder() {
            Scenes::Unloaded().Subscribe(*this, [this] { value = {}; });
        }
    };
    return PerRun<Holder>().value;
}
