#pragma once

#include "platform/scene/Component.h"

#include <string>

/// A pair of swinging doors, with an object that blocks the doorway while they are shut.
class HQLabDoors final : public Component {
public:
    static constexpr float DELAY = 0.4f, SWING_TIME = 0.4f, OPEN_ANGLE = 85;

    Ref<SceneObject> doorLeft;
    Ref<SceneObject> doorRight;
    Ref<SceneObject> collision; ///< Optional.
    std::string sfxName;        ///< When a swing starts; empty for none.
    std::string sfxEndName;     ///< When the right door's swing ends; empty for none.

    /// Swings them after a moment.
    void SetDoors(bool open);
    /// At once, and silently; the doorway's blocker is left as it is.
    void SetDoorsForce(bool open);

private:
    Routine DoorsRoutine(bool open);
};
