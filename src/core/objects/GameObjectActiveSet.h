/*
 * Describes each switch as a group of objects, a state and a moment; the component announces each
 * moment to `TryItems`, which applies the items that match it.
 */
#pragma once

#include "platform/scene/Component.h"

/// Switches objects on or off as a scene begins.
class GameObjectActiveSet final : public Component {
public:
    enum class Action { SetActive, SetInactive };
    enum class Context { OnStart, AfterFirstFrame };

    struct GameObjectActiveSetItem {
        std::vector<Ref<SceneObject>> objects;
        Action action = Action::SetActive;
        Context context = Context::OnStart;
    };

    std::vector<GameObjectActiveSetItem> items;

    // Can also be called from outside, at any time; it keeps no record of earlier calls and simply
    // sets the states again.
    void TryItems(Context context);

private:
    void OnStart() override;
    Routine AfterFirstFrameRoutine();
};
