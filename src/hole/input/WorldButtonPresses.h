#pragma once

#include "hole/input/PointerInput.h"
#include "platform/base/Ref.h"

#include <vector>

class Button;
class SceneObject;

/// Presses, holds, releases and hovers on world buttons. It remembers which finger pressed which button.
class WorldButtonPresses {
public:
    /// Forgets what that finger pressed before.
    void BeginPress(int touchIndex);
    /// Hands one input to the buttons on the object under it. Returns whether it pressed one: a disabled button is
    /// not pressed.
    bool Offer(SceneObject& object, TouchType type, int touchIndex, ControlScheme scheme);

private:
    struct ButtonHitData {
        Ref<Button> buttonHit;
        int touchIndex;
    };

    bool Press(SceneObject& object, int touchIndex, ControlScheme scheme);
    void Hold(Button& button) const;
    void Release(Button& button, ControlScheme scheme) const;

    std::vector<ButtonHitData> _hudButtonHit;
    bool _triedHonk = false; ///< In this press.
};
