#pragma once

#include "platform/base/Ref.h"
#include "platform/input/pointer/PointerHandler.h"

#include <vector>

class SceneObject;

/// Sends the mouse's and the first finger's events to the nearest `PointerArea` under them or, if there is none, to the
/// first collider that the main camera sees there; a trigger that is no handler hides nothing. A cursor of the game's
/// own uses `Raycast` and `Send`.
class PointerEvents {
public:
    /// The objects with a `PointerArea` at that screen position, nearest first.
    static std::vector<Ref<SceneObject>> Raycast(Vector2 position);
    /// To each enabled `PointerHandler` of the object.
    static void Send(SceneObject& target, PointerEvent event, Vector2 position);

    /// For the engine, after `Input::Update`.
    static void Update();
};
